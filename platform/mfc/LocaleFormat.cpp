#include "platform/mfc/LocaleFormat.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace Mfc::detail {

namespace {

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Switches this thread to the C locale for the conversion and back afterwards.
class CLocaleScope
{
public:
    CLocaleScope() : m_previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

template <typename T> void Append(std::string& out, const char* spec, T value)
{
    const CLocaleScope scope;
    char small[64];
    const int length = std::snprintf(small, sizeof small, spec, value);
    if (length < 0) return;
    if (static_cast<std::size_t>(length) < sizeof small) {
        out.append(small, static_cast<std::size_t>(length));
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(length) + 1);
    std::snprintf(out.data() + start, static_cast<std::size_t>(length) + 1, spec, value);
    out.resize(start + static_cast<std::size_t>(length));
}

} // namespace

void LocaleFormat::AppendNumber(std::string& out, const char* spec, long long value)
{
    Append(out, spec, value);
}

void LocaleFormat::AppendNumber(std::string& out, const char* spec, unsigned long long value)
{
    Append(out, spec, value);
}

void LocaleFormat::AppendNumber(std::string& out, const char* spec, double value)
{
    Append(out, spec, value);
}

void LocaleFormat::AppendText(std::string& out, const char* spec, const char* value)
{
    Append(out, spec, value);
}

} // namespace Mfc::detail
