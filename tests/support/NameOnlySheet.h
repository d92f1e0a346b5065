#pragma once
// An object sheet of one page that edits nothing but the object's name: what tests register for a class that has no
// editor of its own when they need its objects selected and shown, whatever the class.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/mfc/CString.h"

namespace KivoraTest {

namespace NameOnlyTest {

constexpr const char* Caption = "Name Only";
constexpr UINT NamePageTemplate = 65701;
constexpr int IDC_NAME = 1001;

} // namespace NameOnlyTest

class NameOnlyPage : public CKivUIDataClonesPropertyPage
{
public:
    NameOnlyPage();

    int TransObjectData(CGenericObject* object, int direction) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_name;
};

class NameOnlySheet : public CKivUIDataClonePropertySheet
{
public:
    NameOnlySheet();

private:
    NameOnlyPage m_page;
};

} // namespace KivoraTest
