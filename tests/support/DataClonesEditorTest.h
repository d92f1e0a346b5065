#pragma once
// The data-clones editor's test fixture: a recording factory (or one derived from it), the UI driver and the editor,
// with sheets registered for the classes a test names and the registrations removed after it.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesDialog.h"
#include "framework/CObjectUIVisibilityInterface.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/ui-driver/UiDriver.h"
#include "tests/support/RecordingDataFactory.h"

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KivoraTest {

template <class Factory = RecordingDataFactory> class DataClonesEditorTest : public testing::Test
{
protected:
    ~DataClonesEditorTest() override { CKivUIPropertyDefinitions::GetInstance()->RemoveAll(); }

    // The editor makes a Sheet for the class's objects; the test keeps sight of the last one made.
    template <class Sheet> void Register(const CSmartTimeClass* smartClass)
    {
        CKivUIPropertyDefinitions::GetInstance()->SetDefinition(smartClass, CKivUIDefinition([this] {
                                                                    sheet = new Sheet;
                                                                    return sheet;
                                                                }));
    }
    INT_PTR Open(const CSmartTimeClass* smartClass = Delay_Point::GetThisSmartTimeClass(), unsigned int maximum = 0,
                 bool includeDerived = false, CGenericObject* initial = nullptr,
                 boost::shared_ptr<CObjectUIVisibilityInterface> visibility = {})
    {
        return editor.DoModal(false, &factory, nullptr, smartClass, maximum, includeDerived, initial, visibility);
    }
    Delay_Point& Point(const char* name) { return *factory.template Find<Delay_Point>(name); }
    // The writes the host received, without the working copies the editor asked it to make.
    std::vector<std::string> Writes() const { return factory.CallsWithout("CreateObject"); }

    Factory factory;
    UiDriver ui;
    CKivUIDataClonesDialog editor;
    CKivUIDataClonePropertySheet* sheet = nullptr;
};

} // namespace KivoraTest
