#pragma once
// The host application as the framework knows it: its application id (which edition of the suite runs), its help
// viewer and the document of its active view. The host makes one object of it for the life of the application;
// GetQuendraApp finds it, and answers null when there is none, as in a host that is not a framework application.

#include "platform/mfc/CString.h"

#include <functional>

class CObject;
class CWnd;

class CQuendraApp
{
public:
    using HelpViewer = std::function<void(const CString& documentName)>;

    // Becomes the application GetQuendraApp answers until it goes.
    explicit CQuendraApp(int applicationId = 0);
    virtual ~CQuendraApp();
    CQuendraApp(const CQuendraApp&) = delete;
    CQuendraApp& operator=(const CQuendraApp&) = delete;

    int GetApplicationId() const;
    void SetApplicationId(int applicationId);

    // Opens one of the application's help documents by its file name; nothing when the host has no viewer.
    void OpenHelpDocument(const CString& documentName) const;
    void SetHelpViewer(HelpViewer viewer);

    // The document of the view the user works in, null when none is open. The host's documents implement the
    // library's data-factory interface; the framework passes them on without knowing it.
    CObject* GetActiveDocument() const;
    void SetActiveDocument(CObject* document);
    // The application's main window; null while the host has none.
    CWnd* GetMainWnd() const { return m_mainWnd; }
    void SetMainWnd(CWnd* window) { m_mainWnd = window; }

private:
    int m_applicationId;
    HelpViewer m_helpViewer;
    CObject* m_activeDocument = nullptr;
    CWnd* m_mainWnd = nullptr;
    CQuendraApp* m_previous;
};

CQuendraApp* GetQuendraApp();
