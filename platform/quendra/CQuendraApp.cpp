#include "platform/quendra/CQuendraApp.h"

#include <utility>

namespace {

CQuendraApp* g_application = nullptr;

} // namespace

CQuendraApp::CQuendraApp(int applicationId) : m_applicationId(applicationId), m_previous(g_application)
{
    g_application = this;
}

// A test may make an application inside a host's: the outer one answers again once the inner one goes.
CQuendraApp::~CQuendraApp()
{
    if (g_application == this) g_application = m_previous;
}

int CQuendraApp::GetApplicationId() const
{
    return m_applicationId;
}

void CQuendraApp::SetApplicationId(int applicationId)
{
    m_applicationId = applicationId;
}

void CQuendraApp::OpenHelpDocument(const CString& documentName) const
{
    if (m_helpViewer) m_helpViewer(documentName);
}

void CQuendraApp::SetHelpViewer(HelpViewer viewer)
{
    m_helpViewer = std::move(viewer);
}

CObject* CQuendraApp::GetActiveDocument() const
{
    return m_activeDocument;
}

void CQuendraApp::SetActiveDocument(CObject* document)
{
    m_activeDocument = document;
}

CQuendraApp* GetQuendraApp()
{
    return g_application;
}
