// The condition editor recolours and recompiles the whole text on every keystroke: a 10 kB condition over the
// metrics of ten analyses typed into the condition dialog's script one character at a time, and single keystrokes
// at the end of the full text.
#include "routing/CConditionalFunctionalityDlg.h"

#include "bench/support/BenchConditions.h"

#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/WinRichEdit.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"
#include "resources/tables/ConditionEditor.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int Analyses = 10;

// The condition dialog open without a modal loop, on a written condition, over a project whose analyses gather
// every metric.
class OpenDialog
{
public:
    explicit OpenDialog(const std::string& text)
    {
        for (int analysis = 0; analysis < Analyses; ++analysis)
            KivoraTest::Build<CKivTimeAnalysis>(CString(BenchConditions::AnalysisName(analysis).c_str()))
                .Set(&CKivTimeAnalysis::m_statisticFlags, 0xFFFFFFFFu)
                .AddTo(m_factory.Database());
        m_condition.SetConditionStringForDialog(CString(text.c_str()));
        m_dialog.TransObjectData(&m_condition, 0);
        m_dialog.Create(Resources::Dialog::IDD_CONDITION_DIALOG);
        for (HWND child = GetWindow(m_dialog.GetSafeHwnd(), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            char className[16] = {};
            GetClassName(child, className, sizeof className);
            if (std::string(className) == "#32770")
                m_script = GetDlgItem(child, Resources::Control::IDC_CONDITION_SCRIPT);
        }
        const auto end = static_cast<WPARAM>(text.size());
        SendMessage(m_script, EM_SETSEL, end, static_cast<LPARAM>(end));
    }

    void Type(char character) const { SendMessage(m_script, WM_CHAR, static_cast<WPARAM>(character), 0); }
    bool Ok() const { return m_script != nullptr && m_dialog.GetConditionString().size() < 20 * 1024; }

private:
    KivoraTest::RecordingDataFactory m_factory;
    CConditionStruct m_condition;
    CConditionalFunctionalityDlg m_dialog{&m_factory};
    HWND m_script = nullptr;
};

void KeystrokeAtTheEndOf10kB(benchmark::State& state)
{
    const OpenDialog dialog(BenchConditions::MakeCondition(Analyses));
    if (!dialog.Ok()) state.SkipWithError("the script was not found");
    bool typed = false;
    for (auto _ : state) {
        dialog.Type(typed ? static_cast<char>(VK_BACK) : ' ');
        typed = !typed;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KeystrokeAtTheEndOf10kB)->Unit(benchmark::kMillisecond);

void Typing10kBOneKeystrokeAtATime(benchmark::State& state)
{
    const std::string text = BenchConditions::MakeCondition(Analyses);
    for (auto _ : state) {
        const OpenDialog dialog("");
        for (const char character : text)
            dialog.Type(character);
        if (!dialog.Ok()) state.SkipWithError("the script was not found");
    }
    // Items are keystrokes: the rate is keystrokes a second, its inverse the mean time of one.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(Typing10kBOneKeystrokeAtATime)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
