#pragma once
// The part of a UI script that answers popup menus and file dialogs, each kind in the order they open; every
// expectation is used once. A menu or file dialog nothing expects fails with UiDriverFailure naming what it showed,
// and so does a choice the menu does not offer (no such item, grayed, disabled).
//
//   ui.ExpectPopupMenu().Choose("Delete");
//   ui.ExpectFileDialog().Answer("/tmp/gates.exp");

#include "platform/win/FileDialogService.h"
#include "platform/win/PopupMenuService.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class PopupMenuExpectation
{
public:
    // The item by its text as shown (a mnemonic's '&' and any shortcut after a tab left out), or by its command.
    PopupMenuExpectation& Choose(std::string text);
    PopupMenuExpectation& Choose(UINT command);
    // Leaves the menu without choosing, as Escape does; what happens when nothing is chosen.
    PopupMenuExpectation& Dismiss();

private:
    friend class CommonDialogScript;

    std::optional<std::string> m_text;
    std::optional<UINT> m_command;
    bool m_met = false;
};

class FileDialogExpectation
{
public:
    // What the user types as the name: a full path, or one relative to the folder the dialog shows.
    FileDialogExpectation& Answer(std::string path);
    // The one-based filter picked before answering.
    FileDialogExpectation& Filter(DWORD index);
    // What happens when no answer is given.
    FileDialogExpectation& Cancel();
    // The dialog must be a save dialog (or an open one).
    FileDialogExpectation& Saving(bool save = true);

private:
    friend class CommonDialogScript;

    std::optional<std::string> m_path;
    DWORD m_filter = 0;
    std::optional<bool> m_save;
    bool m_met = false;
};

class CommonDialogScript
{
public:
    CommonDialogScript();

    PopupMenuExpectation& ExpectPopupMenu();
    // A dialog that turns an answer down (a missing file, a refused overwrite) asks again, taking the next
    // expectation.
    FileDialogExpectation& ExpectFileDialog();

    // What was shown while the script was installed, with what was picked.
    const std::vector<Headless::PopupMenuCall>& PopupMenus() const;
    const std::vector<Headless::FileDialogCall>& FileDialogs() const;
    // Expectations not used yet, one line each.
    std::vector<std::string> Unplayed() const;

    // "popup menu "Open" | "Delete" (grayed) | - | ..." and "save file dialog "Save As" ...", for failure messages.
    static std::string Describe(const Headless::PopupMenuCall& menu);
    // The entry shown with that text (a mnemonic's '&' and any shortcut after a tab left out), searching submenus
    // too; null when there is none.
    static const Headless::MenuEntry* FindEntry(const std::vector<Headless::MenuEntry>& items, const std::string& text);
    static std::string Describe(const Headless::FileDialogCall& dialog);

private:
    class MenuHook : public Headless::PopupMenuService
    {
    public:
        explicit MenuHook(CommonDialogScript& script);

    protected:
        UINT Choose(const Headless::PopupMenuCall& menu) override;

    private:
        CommonDialogScript& m_script;
    };

    class FileHook : public Headless::FileDialogService
    {
    public:
        explicit FileHook(CommonDialogScript& script);

    protected:
        Headless::FileDialogAnswer Answer(const Headless::FileDialogCall& dialog) override;

    private:
        CommonDialogScript& m_script;
    };

    UINT Choose(const Headless::PopupMenuCall& menu);
    Headless::FileDialogAnswer Answer(const Headless::FileDialogCall& dialog);

    std::deque<PopupMenuExpectation> m_menus;
    std::deque<FileDialogExpectation> m_files;
    MenuHook m_menuService;
    FileHook m_fileService;
};
