/*
 * Stands in for the person who would answer popup menus and file dialogs. A test queues
 * expectations and fills them in through the references it gets back; the two hooks pass each menu
 * or dialog on to the script, which takes the first expectation of that kind not yet met. Menus
 * and files have separate queues, so the order between a menu and a dialog is not checked. Met
 * expectations stay in their queue with a mark, and Unplayed reports those without one.
 */
#include "platform/ui-driver/CommonDialogScript.h"

#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/ui-driver/WindowDump.h"

#include <algorithm>

namespace {

// The text a person reads on the item: without the mnemonic's '&' and the shortcut after a tab.
std::string Shown(const std::string& text)
{
    // Without a tab, find gives npos and substr keeps the whole text. "&Copy\tCtrl+C" is shown as
    // "Copy".
    return WindowDump::WithoutMnemonics(text.substr(0, text.find('\t')));
}

// Calls itself for submenus, whose entries follow their parent in brackets: "Open" | - | "Recent"
// ["a.txt"].
std::string Entries(const std::vector<Headless::MenuEntry>& items)
{
    std::string text;
    for (const Headless::MenuEntry& item : items) {
        if (!text.empty()) text += " | ";
        if (item.flags & MF_SEPARATOR) {
            text += "-";
            continue;
        }
        text += WindowDump::Quoted(Shown(item.text));
        if (item.flags & MF_GRAYED) text += " (grayed)";
        if (item.flags & MF_DISABLED) text += " (disabled)";
        if (item.flags & MF_CHECKED) text += " (checked)";
        if (item.flags & MF_POPUP) text += " [" + Entries(item.items) + "]";
    }
    return text;
}

} // namespace

// Searches depth first in menu order, so the first of several equal texts wins. An entry that
// opens a submenu is searched but is not itself a match, since it stands for no command.
const Headless::MenuEntry* CommonDialogScript::FindEntry(const std::vector<Headless::MenuEntry>& items,
                                                         const std::string& text)
{
    for (const Headless::MenuEntry& item : items) {
        if (item.flags & MF_POPUP) {
            // Returns only on a hit; otherwise the search goes on with the entries after the
            // submenu.
            if (const Headless::MenuEntry* found = FindEntry(item.items, text)) return found;
        } else if (!(item.flags & MF_SEPARATOR) && (Shown(item.text) == text || item.text == text)) {
            return &item;
        }
    }
    return nullptr;
}

PopupMenuExpectation& PopupMenuExpectation::Choose(std::string text)
{
    // Text and command exclude each other: each overload clears the other's value, so the last
    // call decides.
    m_text = std::move(text);
    m_command.reset();
    return *this;
}

PopupMenuExpectation& PopupMenuExpectation::Choose(UINT command)
{
    m_command = command;
    m_text.reset();
    return *this;
}

PopupMenuExpectation& PopupMenuExpectation::Dismiss()
{
    // With neither text nor command set, the expectation is back in its initial state, which means
    // dismissal.
    m_text.reset();
    m_command.reset();
    return *this;
}

FileDialogExpectation& FileDialogExpectation::Answer(std::string path)
{
    m_path = std::move(path);
    return *this;
}

FileDialogExpectation& FileDialogExpectation::Filter(DWORD index)
{
    m_filter = index;
    return *this;
}

FileDialogExpectation& FileDialogExpectation::Cancel()
{
    // A missing path is what stands for cancelling. The filter and the expected kind are left as
    // they were.
    m_path.reset();
    return *this;
}

FileDialogExpectation& FileDialogExpectation::Saving(bool save)
{
    m_save = save;
    return *this;
}

CommonDialogScript::MenuHook::MenuHook(CommonDialogScript& script) : m_script(script) {}

UINT CommonDialogScript::MenuHook::Choose(const Headless::PopupMenuCall& menu)
{
    return m_script.Choose(menu);
}

CommonDialogScript::FileHook::FileHook(CommonDialogScript& script) : m_script(script) {}

Headless::FileDialogAnswer CommonDialogScript::FileHook::Answer(const Headless::FileDialogCall& dialog)
{
    return m_script.Answer(dialog);
}

// The hooks receive the script while it is still being built, but only store the reference. The
// queues are declared before them and so exist first.
CommonDialogScript::CommonDialogScript() : m_menuService(*this), m_fileService(*this) {}

PopupMenuExpectation& CommonDialogScript::ExpectPopupMenu()
{
    // A deque keeps references to its elements valid when it grows at the end, so an expectation
    // returned earlier can still be changed after more are added.
    return m_menus.emplace_back();
}

FileDialogExpectation& CommonDialogScript::ExpectFileDialog()
{
    return m_files.emplace_back();
}

const std::vector<Headless::PopupMenuCall>& CommonDialogScript::PopupMenus() const
{
    return m_menuService.Menus();
}

const std::vector<Headless::FileDialogCall>& CommonDialogScript::FileDialogs() const
{
    return m_fileService.Dialogs();
}

std::string CommonDialogScript::Describe(const Headless::PopupMenuCall& menu)
{
    return "popup menu " + Entries(menu.items);
}

std::string CommonDialogScript::Describe(const Headless::FileDialogCall& dialog)
{
    // Filters are numbered from 1 in the text, matching the index that
    // FileDialogExpectation::Filter takes.
    std::string text = std::string(dialog.save ? "save" : "open") + " file dialog " + WindowDump::Quoted(dialog.title) +
                       " (folder " + WindowDump::Quoted(dialog.folder) + ", name " + WindowDump::Quoted(dialog.name);
    for (std::size_t i = 0; i < dialog.filters.size(); ++i)
        text += ", filter " + std::to_string(i + 1) + " " + WindowDump::Quoted(dialog.filters[i].first) + " " +
                WindowDump::Quoted(dialog.filters[i].second);
    if (!dialog.defaultExtension.empty()) text += ", default extension " + WindowDump::Quoted(dialog.defaultExtension);
    for (const std::string& refused : dialog.refused)
        text += ", refused " + WindowDump::Quoted(refused);
    return text + ")";
}

UINT CommonDialogScript::Choose(const Headless::PopupMenuCall& menu)
{
    const auto expected = std::find_if(m_menus.begin(), m_menus.end(),
                                       [](const PopupMenuExpectation& candidate) { return !candidate.m_met; });
    if (expected == m_menus.end()) throw UiDriverFailure("unexpected " + Describe(menu));
    // Marked before the choice is checked, so a choice that fails below is used up and does not
    // turn up in Unplayed as well.
    expected->m_met = true;
    // Zero is the result for a menu left without a choice.
    if (!expected->m_text && !expected->m_command) return 0;
    const Headless::MenuEntry* item = expected->m_text ? FindEntry(menu.items, *expected->m_text)
                                                       : Headless::FindMenuCommand(menu.items, *expected->m_command);
    const std::string wanted =
        expected->m_text ? WindowDump::Quoted(*expected->m_text) : "command " + std::to_string(*expected->m_command);
    // This test must come before IsChoosable, as both searches can end without an entry.
    if (item == nullptr) throw UiDriverFailure("cannot choose " + wanted + " from the " + Describe(menu));
    if (!item->IsChoosable())
        throw UiDriverFailure("cannot choose " + wanted + ": it is grayed or disabled in the " + Describe(menu));
    return item->id;
}

Headless::FileDialogAnswer CommonDialogScript::Answer(const Headless::FileDialogCall& dialog)
{
    const auto expected = std::find_if(m_files.begin(), m_files.end(),
                                       [](const FileDialogExpectation& candidate) { return !candidate.m_met; });
    if (expected == m_files.end()) throw UiDriverFailure("unexpected " + Describe(dialog));
    // An expectation that never called Saving accepts either kind of dialog.
    if (expected->m_save && *expected->m_save != dialog.save)
        throw UiDriverFailure(Describe(dialog) + ": a " + (*expected->m_save ? "save" : "open") +
                              " dialog was expected");
    // The index is one-based: with two filters, 2 passes and 3 fails. Zero, the default, passes as
    // no filter picked.
    if (expected->m_filter > dialog.filters.size())
        throw UiDriverFailure(Describe(dialog) + " has no filter " + std::to_string(expected->m_filter));
    // Unlike a menu's, this mark is set only once kind and filter fit, so a mismatch leaves the
    // expectation unmet and the next file dialog meets it again.
    expected->m_met = true;
    return Headless::FileDialogAnswer{expected->m_path, expected->m_filter};
}

std::vector<std::string> CommonDialogScript::Unplayed() const
{
    std::vector<std::string> unplayed;
    for (const PopupMenuExpectation& menu : m_menus) {
        if (menu.m_met) continue;
        // Text is looked at before command, the same precedence as in Choose.
        const std::string choice = menu.m_text      ? "choosing " + WindowDump::Quoted(*menu.m_text)
                                   : menu.m_command ? "choosing command " + std::to_string(*menu.m_command)
                                                    : "dismissed";
        unplayed.push_back("popup menu (" + choice + ") never shown");
    }
    for (const FileDialogExpectation& file : m_files) {
        if (file.m_met) continue;
        const std::string answer = file.m_path ? "answering " + WindowDump::Quoted(*file.m_path) : "cancelled";
        unplayed.push_back("file dialog (" + answer + ") never shown");
    }
    return unplayed;
}
