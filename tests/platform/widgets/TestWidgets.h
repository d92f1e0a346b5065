#pragma once
// What the widget tests build on: a modeless host dialog to put controls in, a window that drags and takes objects as
// the framework's lists and trees do, and a plain panel that stands for a control hosting an in-place editor.

#include "platform/mfc/CDialog.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericDragDropInterface.h"
#include "platform/quendra/CGenericDragDropWnd.h"

#include <memory>
#include <string>
#include <vector>

namespace TestWidgets {

constexpr UINT HostTemplate = 65300;
constexpr UINT CustomControlTemplate = 65301;

// The host: a label, OK and Cancel.
constexpr int IDC_LABEL = 1001;
// The custom-control dialog's control, of the class CustomControlClass.
constexpr int IDC_CUSTOM = 1002;
constexpr const char* CustomControlClass = "TestWidgetsCustomCtrl";

class HostDialog : public CDialog
{
public:
    HostDialog();
};

// Starts a drag of its objects when the mouse moves with the left button held, takes drops once Initialise ran, and
// writes each drop message it receives into the log, with what the drag-and-drop layer says about source and target:
// "201 GODD_DRAG_ARRAY_AVAILABLE wParam 202 from 201 to 202 with 2".
class DropWindow : public CWnd, public CGenericDragDropWnd
{
public:
    explicit DropWindow(std::vector<std::string>& log);

    BOOL Create(CWnd* pParent, UINT nID, const RECT& rect);
    CGenericObjectArray m_objects;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnDragArrayAvailable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);

private:
    void Log(const char* message, WPARAM wParam, LPARAM lParam);

    std::vector<std::string>& m_log;
    CGenericDragDropInterface m_dragDrop;

    DECLARE_MESSAGE_MAP()
};

// A plain child window holding an in-place number edit; it writes each close message of the edit into the log:
// "close 12345 keep 1".
class EditorPanel : public CWnd
{
public:
    explicit EditorPanel(std::vector<std::string>& log);

    BOOL Create(CWnd* pParent, UINT nID, const RECT& rect);

protected:
    afx_msg LRESULT OnEditClose(WPARAM wParam, LPARAM lParam);

private:
    std::vector<std::string>& m_log;

    DECLARE_MESSAGE_MAP()
};

// Objects named as given, owned by the caller.
std::vector<std::unique_ptr<CGenericObject>> Objects(std::initializer_list<const char*> names);

} // namespace TestWidgets
