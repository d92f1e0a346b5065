#pragma once
// The pages and dialogs the sheet tests drive: their templates (ids far above the library's own), and pages that
// write down everything the sheet asks of them in one log the tests share.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CPropertySheet.h"
#include "platform/ui-driver/UiDriver.h"

#include <string>
#include <utility>
#include <vector>

namespace TestSheets {

constexpr UINT NamesTemplate = 65200;
constexpr UINT OptionsTemplate = 65201;
constexpr UINT NotesTemplate = 65202;
constexpr UINT EditorTemplate = 65210;
// A string: the caption of a sheet made from a caption id.
constexpr UINT SheetCaptionString = 65220;

// The names page: a name and a count of 0 to 100.
constexpr int IDC_NAME = 2001;
constexpr int IDC_COUNT = 2002;
// The options page: a check box that marks the sheet changed.
constexpr int IDC_OPTION = 2101;
// The notes page.
constexpr int IDC_NOTE = 2201;
// The editor: the area an embedded sheet is placed over.
constexpr int IDC_SHEET_AREA = 2301;

// "Names OnSetActive", "Options OnOK", ...
using Log = std::vector<std::string>;

class LoggingPage : public CPropertyPage
{
public:
    LoggingPage(UINT templateId, std::string name, Log& log);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnQueryCancel() override;

    // Set by a test: the page refuses to be shown, or to let the sheet be cancelled.
    bool m_refuseActivation = false;
    bool m_refuseCancel = false;
    // Where the focus was when the sheet last asked the page to let go.
    HWND m_focusAtKillActive = nullptr;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnHelp();

private:
    void Write(const char* what);

    std::string m_name;
    Log& m_log;

    DECLARE_MESSAGE_MAP()
};

class NamesPage : public LoggingPage
{
public:
    explicit NamesPage(Log& log);

    CString m_text = "Gate";
    int m_count = 5;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class OptionsPage : public LoggingPage
{
public:
    explicit OptionsPage(Log& log);

    int m_option = BST_UNCHECKED;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnOptionClicked();

    DECLARE_MESSAGE_MAP()
};

class NotesPage : public LoggingPage
{
public:
    explicit NotesPage(Log& log);

    CString m_note;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// The three pages in order: "Names", "Options", "Notes".
struct ThreePages
{
    explicit ThreePages(Log& log);
    void AddTo(CPropertySheet& sheet);

    NamesPage names;
    OptionsPage options;
    NotesPage notes;
};

// What a sheet test stands on: the driver, and a sheet of the kind (made from the arguments) with the three pages
// added, writing into one log.
template <class Sheet> struct SheetScene
{
    template <class... Args> explicit SheetScene(Args&&... args) : sheet(std::forward<Args>(args)...)
    {
        pages.AddTo(sheet);
    }

    UiDriver ui;
    Log log;
    ThreePages pages{log};
    Sheet sheet;
};

// A modal dialog with a property sheet embedded as a child over its sheet area, as an editor embeds the sheet of the
// selected object.
class EditorDialog : public CDialog
{
public:
    explicit EditorDialog(CPropertySheet& sheet);

protected:
    BOOL OnInitDialog() override;

private:
    CPropertySheet& m_sheet;
};

} // namespace TestSheets
