// The host offers the library's editors and its own node sheet: edit on an entity type, a queue, an origin or
// another node of the network opens them, and their OK changes the project.

#include "host/EditorRegistry.h"

#include "host/CommandInterpreter.h"
#include "host/HostDocument.h"
#include "objects/CDelayPointPropertySheet.h"
#include "objects/CEntrancePropertySheet.h"
#include "objects/CKivUIGatePropertySheet.h"
#include "objects/CPopulatedZonePropertySheet.h"
#include "objects/CQueueGroupPropertySheet.h"
#include "objects/CQueuePropertySheet.h"
#include "objects/CStairObjectPropertySheet.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelPopulatedZone.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/ILinkSource.h"
#include "profiles/CEntityTypePropertySheet.h"
#include "resources/tables/EntityTypeEditor.h"
#include "routing/CKivUINamedFilterPropertySheet.h"
#include "tests/support/StairInvariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Checks which property sheet each object class opens, and what that sheet's OK or cancel does to
// the project. The first tests ask the definitions singleton for a class's definition, create a
// sheet from it and test the sheet's type. The later ones run command scripts through an
// interpreter on a host document and search the printed text, where the changes command compares
// the project with its loaded state. Registration has to come before a lookup or an edit, so the
// fixture's constructor does it and its destructor takes definitions out of the shared registry
// again.
class EditorRegistryTest : public ::testing::Test
{
protected:
    EditorRegistryTest() { KivoraHost::RegisterEditors(); }
    ~EditorRegistryTest() override
    {
        Registry().RemoveDefinition(&Entity_Type::classEntity_Type);
        Registry().RemoveDefinition(&CKivNamedCondition::classCKivNamedCondition);
        Registry().RemoveDefinition(&CModelQueue::classCModelQueue);
        Registry().RemoveDefinition(&CKivGate::classCKivGate);
        Registry().RemoveDefinition(&CKivSingleGate::classCKivSingleGate);
        Registry().RemoveDefinition(&CKivNamedFilter::classCKivNamedFilter);
        Registry().RemoveDefinition(&Entrance::classEntrance);
        Registry().RemoveDefinition(&CModelPopulatedZone::classCModelPopulatedZone);
        Registry().RemoveDefinition(&CNewStairObject::classCNewStairObject);
        Registry().RemoveDefinition(&Delay_Point::classDelay_Point);
    }

    // Returns the one registry that the interpreter's edit and clones commands also use, so what a
    // test sets or removes here decides which sheet a script opens.
    static CKivUIPropertyDefinitions& Registry() { return *CKivUIPropertyDefinitions::GetInstance(); }
};

TEST_F(EditorRegistryTest, EntityTypesHaveTheirSheet)
{
    // The lookup key is the address of the class's runtime descriptor. A class with no editor
    // gives null, so the pointer is asserted before a sheet is made from it.
    const CKivUIDefinition* definition = Registry().GetDefinition(&Entity_Type::classEntity_Type);
    ASSERT_NE(nullptr, definition);
    // CreatePropertySheet hands over a newly made sheet that the caller must delete, while the
    // definition itself stays with the registry and is held by a plain pointer.
    const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
    // The cast gives null both for a sheet of another type and for no sheet at all, so this one
    // check covers the two failures.
    EXPECT_NE(nullptr, dynamic_cast<CEntityTypePropertySheet*>(sheet.get()));
}

TEST_F(EditorRegistryTest, NamedFiltersHaveTheirSheet)
{
    const CKivUIDefinition* definition = Registry().GetDefinition(&CKivNamedFilter::classCKivNamedFilter);
    ASSERT_NE(nullptr, definition);
    // The sheet is created but no dialog is run, so this shows which type is registered and says
    // nothing of how its pages behave.
    const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
    EXPECT_NE(nullptr, dynamic_cast<CKivUINamedFilterPropertySheet*>(sheet.get()));
}

TEST_F(EditorRegistryTest, EntrancesAndPopulatedZonesHaveTheirOwnSheets)
{
    // The two classes are looked up one by one and each is held to its own sheet type, so
    // registering one sheet for both would fail at one of the casts.
    const std::unique_ptr<CKivUIDataClonePropertySheet> entrance(
        Registry().GetDefinition(&Entrance::classEntrance)->CreatePropertySheet());
    EXPECT_NE(nullptr, dynamic_cast<CEntrancePropertySheet*>(entrance.get()));
    const std::unique_ptr<CKivUIDataClonePropertySheet> zone(
        Registry().GetDefinition(&CModelPopulatedZone::classCModelPopulatedZone)->CreatePropertySheet());
    EXPECT_NE(nullptr, dynamic_cast<CPopulatedZonePropertySheet*>(zone.get()));
}

TEST_F(EditorRegistryTest, EditingAnEntityTypeChangesTheProject)
{
    // The interpreter works on this very document and writes to this very stream, so both are
    // declared before it and outlive it. The test can read them once the script has ended.
    KivoraHost::HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    KivoraHost::CommandInterpreter interpreter{document, out};
    // The control is named by its number, taken from the resource constant, so the script follows
    // if the number changes. One click flips the PRM box from false to true, and ok must close the
    // sheet before changes can be used.
    std::istringstream script("edit \"Entity Type\" Tourist\nclick " + std::to_string(Resources::Control::IDC_PRM) +
                              "\nok\nchanges\n");
    // RunScript gives 0 when each line succeeded and 1 when it stopped at a bad one. The error
    // text is added to the failure message because the return value does not tell which line it
    // was.
    EXPECT_EQ(0, interpreter.RunScript(script, "test", errors)) << errors.str();
    EXPECT_NE(std::string::npos, out.str().find("changed Entity Type \"Tourist\": PRM false -> true\n")) << out.str();
}

TEST_F(EditorRegistryTest, AProtectedEntityTypeShowsDisabledAndOkWritesNothing)
{
    KivoraHost::HostDocument document;
    CGenericObjectArray* types = document.GetProjectDatabase()->GetPool(Entity_Type::GetThisSmartTimeClass());
    ASSERT_NE(nullptr, types);
    // The mark is set on the document's own object before the sheet opens. The expected "no
    // changes" line further down also shows that the mark by itself is not reported as a change.
    static_cast<Entity_Type*>(types->Find(CString("Tourist")))->SetSystemImmutable(true);
    std::ostringstream out;
    std::ostringstream errors;
    KivoraHost::CommandInterpreter interpreter{document, out};
    std::istringstream script("edit \"Entity Type\" Tourist\nok\nchanges\n");
    EXPECT_EQ(0, interpreter.RunScript(script, "test", errors)) << errors.str();
    // OK stays usable on a protected object: it closes the sheet and reports that nothing changed,
    // where an ordinary edit would report the number of objects written.
    EXPECT_NE(std::string::npos, out.str().find("OK: nothing changed\n")) << out.str();
    EXPECT_NE(std::string::npos, out.str().find("no changes since the project was loaded\n")) << out.str();

    std::istringstream click("edit \"Entity Type\" Tourist\nclick " + std::to_string(Resources::Control::IDC_PRM) +
                             "\n");
    EXPECT_EQ(1, interpreter.RunScript(click, "test", errors));
    EXPECT_NE(std::string::npos, errors.str().find("test:2: error: cannot click")) << errors.str();
    EXPECT_NE(std::string::npos, errors.str().find("it is disabled")) << errors.str();
}

TEST_F(EditorRegistryTest, QueuesHaveTheirSheet)
{
    const CKivUIDefinition* definition = Registry().GetDefinition(&CModelQueue::classCModelQueue);
    ASSERT_NE(nullptr, definition);
    const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
    EXPECT_NE(nullptr, dynamic_cast<CQueuePropertySheet*>(sheet.get()));
}

// A side is edited through its gate, on the gate's sheet.
TEST_F(EditorRegistryTest, GatesAndTheirSidesHaveTheGateSheet)
{
    // Both descriptors must lead to the same sheet type. They are separate keys in the registry,
    // so having an entry for the gate does not give one to its side.
    for (const CSmartTimeClass* gateClass : {&CKivGate::classCKivGate, &CKivSingleGate::classCKivSingleGate}) {
        const CKivUIDefinition* definition = Registry().GetDefinition(gateClass);
        ASSERT_NE(nullptr, definition);
        const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
        EXPECT_NE(nullptr, dynamic_cast<CKivUIGatePropertySheet*>(sheet.get()));
    }
}

TEST_F(EditorRegistryTest, TheSingleObjectSheetsRefuseTwoObjects)
{
    // Each command names two objects that exist, so the refusal comes from the sheet's limit of
    // one object and not from an unknown name.
    const struct
    {
        const char* command;
        const char* error;
    } cases[] = {
        {"edit CEventTimer \"Closing Time\" \"Match End Redistribution\"\n",
         "test:1: error: the editor for Event Timers edits one object at a time\n"},
        {"edit CQueueGroup \"Ticket Queues\" \"Spare Queues\"\n",
         "test:1: error: the editor for Queue Groups edits one object at a time\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Every case gets a new document, streams and interpreter. The error text is compared as a
        // whole, so a line left from the case before would make the next one fail.
        KivoraHost::HostDocument document;
        std::ostringstream out;
        std::ostringstream errors;
        KivoraHost::CommandInterpreter interpreter{document, out};
        std::istringstream script(c.command);
        EXPECT_EQ(1, interpreter.RunScript(script, "test", errors));
        EXPECT_EQ(c.error, errors.str());
    }
}

TEST_F(EditorRegistryTest, DelayPointsHaveTheDelayPointSheet)
{
    const CKivUIDefinition* definition = Registry().GetDefinition(&Delay_Point::classDelay_Point);
    ASSERT_NE(nullptr, definition);
    const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
    EXPECT_NE(nullptr, dynamic_cast<CDelayPointPropertySheet*>(sheet.get()));
}

TEST_F(EditorRegistryTest, QueueGroupsHaveTheQueueGroupSheet)
{
    const CKivUIDefinition* definition = Registry().GetDefinition(&CQueueGroup::classCQueueGroup);
    ASSERT_NE(nullptr, definition);
    const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
    EXPECT_NE(nullptr, dynamic_cast<CQueueGroupPropertySheet*>(sheet.get()));
}

// Scripts over the host's project.
class NodeSheetRegistryTest : public EditorRegistryTest
{
protected:
    // The script's output, or its errors when it fails.
    std::string Run(const std::string& commands)
    {
        // The output stream belongs to the fixture and is not cleared here, so a second Run in the
        // same test returns the earlier output as well. The error stream is new for each call, and
        // after a failure only its text is returned.
        std::istringstream script(commands);
        std::ostringstream errors;
        const int result = interpreter.RunScript(script, "test", errors);
        return result == 0 ? out.str() : errors.str();
    }

    // The members are built in this order and the interpreter's initializer uses the other two, so
    // it has to stay last.
    KivoraHost::HostDocument document;
    std::ostringstream out;
    KivoraHost::CommandInterpreter interpreter{document, out};
};

// Every stair of the project keeps the ends of its ways, named after it, through edits in both editors.
TEST_F(NodeSheetRegistryTest, StairsHaveTheStairsSheetAndKeepTheirEndsThroughEveryRound)
{
    const CKivUIDefinition* definition = Registry().GetDefinition(&CNewStairObject::classCNewStairObject);
    ASSERT_NE(nullptr, definition);
    const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
    EXPECT_NE(nullptr, dynamic_cast<CStairObjectPropertySheet*>(sheet.get()));
    // The order of the rounds matters: the second renames "Main Stair" to "Grand Stair", and the
    // third and the final lookup use the new name. The last round goes through the clones editor,
    // where a stair is selected in the list and not named on the command line.
    const char* rounds[] = {
        "edit Stair \"East Stair\"\nclick \"Bidirectional\"\nok\nok\n",
        "edit Stair \"Main Stair\"\nclick \"Down\"\ntype \"Name\" \"Grand Stair\"\nok\n",
        ("edit Stair \"West Stair\" \"Grand Stair\"\ntab \"Links from Bottom\"\nclick \"Link by final "
         "destination\"\nok\n"),
        "clones Stair\nselect List1 \"North Stair\"\nclick \"Up\"\nok\n",
    };
    for (const char* round : rounds) {
        SCOPED_TRACE(round);
        // Leaving off the first letter finds "error" and "Error" alike. Run returns the output of
        // the earlier rounds too, so the search covers everything printed so far.
        EXPECT_EQ(std::string::npos, Run(round).find("rror"));
        // After each round every stair in the pool is checked, including those the round did not
        // touch, since an edit of one stair must not disturb the ends of another.
        for (CGenericObject* object : *document.GetProjectDatabase()->GetPool(&CNewStairObject::classCNewStairObject))
            KivoraTest::ExpectStairInvariant(*static_cast<CNewStairObject*>(object));
    }
    // "Grand Stair" was set to Down in the second round and switched to final destinations in the
    // third. Both must still hold after the fourth, so a later edit that resets an earlier setting
    // is caught here.
    CNewStairObject& grand = *static_cast<CNewStairObject*>(
        document.GetProjectDatabase()->GetPool(&CNewStairObject::classCNewStairObject)->Find(CString("Grand Stair")));
    EXPECT_EQ(CNewStairObject::e_stairDown, grand.GetStairDirection());
    EXPECT_EQ(CLinking::e_linkFinalDestination, grand.GetLinking(true)->GetRouteMode());
}

TEST_F(NodeSheetRegistryTest, EditingADelayPointsRoutingChangesTheProject)
{
    // The bars are addressed by the graph's name and a number from 0. The percentages are edited
    // before the routing method is switched, so the test also shows that they are carried over
    // into the new method.
    const std::string said = Run("edit \"Delay Point\" \"Information Desk\"\n"
                                 "tab Links\n"
                                 "bar PercentageGraph 1 50\n"
                                 "barvalue PercentageGraph 0 50\n"
                                 "click \"Link by final destination\"\n"
                                 "ok\nchanges\n");
    EXPECT_NE(std::string::npos, said.find("OK: 1 object written\n")) << said;
    // Method 1 (percentage) became 4 (final destination), the links sorted by name, each with half.
    EXPECT_NE(std::string::npos,
              said.find("-> {Description \"\", Method 4, EntityChoiceMethod 2, UseTargetAvailability false, "
                        "PercentOfLeaders 0, PercentOfFollowers 0, LinkPropertyMode 2, Link \"Platform Focal Point\", "
                        "Percentage 50, EntityTypes {}, FinalDestinations {}, Link \"Southbound Transfer\", Percentage "
                        "50, EntityTypes {}, FinalDestinations {}}"))
        << said;
}

TEST_F(NodeSheetRegistryTest, CancellingTheNodeSheetLeavesTheRoutingAsItWas)
{
    // Two kinds of edit, a dragged bar and a new routing method, are made before the cancel, and
    // neither may reach the project.
    const std::string said = Run("edit \"Delay Point\" \"Information Desk\"\n"
                                 "tab Links\n"
                                 "bar PercentageGraph 1 50\n"
                                 "click \"Link by final destination\"\n"
                                 "cancel\nchanges\n");
    // The text searched for runs over three output lines, so it also proves that nothing was
    // printed between the cancel message and the echoed changes command.
    EXPECT_NE(std::string::npos,
              said.find("cancelled: nothing was changed\n> changes\nno changes since the project was loaded\n"))
        << said;
}

TEST_F(NodeSheetRegistryTest, EditingADirectionModifiersTargetRulesChangesTheProject)
{
    // The modifier starts with the waiting area and the focal point as targets. The > button adds
    // "North Exit" at the end and < takes the focal point out, which leaves the waiting area
    // followed by "North Exit". The radio button accounts for the rule going from 2 to 3.
    const std::string said = Run("edit \"Direction Modifier\" \"Leisure Retype\"\n"
                                 "tab \"Target Rules\"\n"
                                 "click \"Only affect entities that have visited targets in the list below\"\n"
                                 "pick \"Available target(s):\" Exit \"North Exit\"\n"
                                 "click >\n"
                                 "pick \"Selected target(s):\" \"Focal Node\" \"Platform Focal Point\"\n"
                                 "click <\n"
                                 "ok\nchanges\n");
    EXPECT_NE(std::string::npos,
              said.find("changed Direction Modifier \"Leisure Retype\": EntityMemoryRule 2 -> 3; EntityMemoryTargets "
                        "{Target \"Platform 1 Waiting Area\", Target \"Platform Focal Point\"} -> {Target \"Platform "
                        "1 Waiting Area\", Target \"North Exit\"}\n"))
        << said;
}

// Moving on to another direction modifier in the data-clones editor shows its own targets, not those of the one
// shown before.
TEST_F(NodeSheetRegistryTest, TheClonesEditorShowsEachDirectionModifiersTargets)
{
    // "Leisure Retype" is selected first because it has targets, while "Southbound Transfer" has
    // none. If the page kept the first one's list, the waiting area would turn up among the
    // targets written for the second. The >> button moves over the whole available list, here the
    // three exits.
    const std::string said = Run("clones \"Direction Modifier\"\n"
                                 "select List1 \"Leisure Retype\"\n"
                                 "tab \"Target Rules\"\n"
                                 "select List1 \"Southbound Transfer\"\n"
                                 "click \"Do not affect entities that have visited targets in the list below\"\n"
                                 "click \">>\"\n"
                                 "ok\nchanges\n");
    EXPECT_NE(std::string::npos,
              said.find("changed Direction Modifier \"Southbound Transfer\": EntityMemoryRule 0 -> 2; "
                        "EntityMemoryTargets {} -> {Target \"North Exit\", Target \"South Exit\", Target \"Taxi "
                        "Rank Exit\"}\n"))
        << said;
    // This modifier was displayed and then left without an edit, so it must not be reported as
    // changed although OK was pressed for the whole editor.
    EXPECT_EQ(std::string::npos, said.find("changed Direction Modifier \"Leisure Retype\"")) << said;
}

// The routing editor's commands in the node sheet: a link added through the chooser, an even split, and the links
// copied to another node, which is written with the sheet's OK and not before.
constexpr const char* AddSplitAndCopyTo = "edit \"Delay Point\" \"Information Desk\"\n"
                                          "tab Links\n"
                                          "click \"Add Link...\"\n"
                                          "pick 98 \"Delay Point\" \"Ticket Barriers\"\n"
                                          "ok\n"
                                          "click \"Uniform Distribution\"\n"
                                          "click \"Copy to...*\"\n"
                                          "pick 98 \"Focal Node\" \"Concourse Focal Point\"\n"
                                          "ok\n";

TEST_F(NodeSheetRegistryTest, LinksAddedSplitAndCopiedToAnotherNodeAreWrittenOnOk)
{
    // One operand of the + has to be a std::string, because two character pointers cannot be
    // added.
    const std::string said = Run(std::string(AddSplitAndCopyTo) + "ok\nchanges\n");
    // A third of 100 is rounded to 33.3333 for the first two links, and the last takes the
    // remainder: 100 - 33.3333 - 33.3333 = 33.3334. The total is therefore exactly 100. The links
    // are listed by name, which puts the added "Ticket Barriers" last.
    const std::string links =
        "Link \"Platform Focal Point\", Percentage 33.3333, EntityTypes {}, FinalDestinations {}, "
        "Link \"Southbound Transfer\", Percentage 33.3333, EntityTypes {}, FinalDestinations {}, "
        "Link \"Ticket Barriers\", Percentage 33.3334, EntityTypes {}, FinalDestinations {}}";
    // The brace opened here is closed at the end of the links text, so the two only make sense
    // joined. Method stays at 1 because an even split changes the percentages and not the method.
    const std::string settings = "{Description \"\", Method 1, EntityChoiceMethod 2, UseTargetAvailability false, "
                                 "PercentOfLeaders 0, PercentOfFollowers 0, LinkPropertyMode 2, ";
    // The desk goes from 75 and 25 to three even shares, and the focal node's single link of 100
    // is replaced by the same three. Both new values are built from the same two strings, so any
    // difference between source and copy fails the test.
    EXPECT_NE(std::string::npos,
              said.find("OK: 2 objects written\n> changes\nchanged Delay Point \"Information Desk\": Routing " +
                        settings +
                        "Link \"Southbound Transfer\", Percentage 75, EntityTypes {}, FinalDestinations {}, Link "
                        "\"Platform Focal Point\", Percentage 25, EntityTypes {}, FinalDestinations {}} -> " +
                        settings + links + "\nchanged Focal Node \"Concourse Focal Point\": Routing " + settings +
                        "Link \"Leisure Retype\", Percentage 100, EntityTypes {}, FinalDestinations {}} -> " +
                        settings + links + "\n"))
        << said;
}

TEST_F(NodeSheetRegistryTest, LinksCopiedToAnotherNodeAreNotWrittenWhenTheSheetIsCancelled)
{
    // Each ok inside the shared commands answers a chooser, so this cancel is the first answer the
    // sheet itself gets. It must drop the copy to the other node together with the desk's own
    // edits.
    const std::string said = Run(std::string(AddSplitAndCopyTo) + "cancel\nchanges\n");
    EXPECT_NE(std::string::npos,
              said.find("cancelled: nothing was changed\n> changes\nno changes since the project was loaded\n"))
        << said;
}

// The data-clones editor loads each object into pages that already show: the routing editor must show the node
// loaded, with the display rules for it, not the state its window was made in.
TEST_F(NodeSheetRegistryTest, TheClonesEditorShowsEachNodesRoutingAsLoaded)
{
    const std::string said = Run("clones \"Delay Point\"\n"
                                 "select List1 \"Information Desk\"\n"
                                 "tab Links\n"
                                 "click \"Link by entity choice\"\n"
                                 "ok\nchanges\n");
    // The editor lists the class's objects, but only the one whose routing was edited may be
    // written.
    EXPECT_NE(std::string::npos, said.find("OK: 1 object written\n")) << said;
    EXPECT_NE(std::string::npos, said.find("-> {Description \"\", Method 3,")) << said;
}

// The data-clones editor enables a page's every control after loading an object that is not protected; the
// routing editor's display rules still hold afterwards.
TEST_F(NodeSheetRegistryTest, TheDisplayRulesHoldAfterTheClonesEditorEnablesThePage)
{
    // A node without a routing method: its routing editor keeps target availability off.
    CGenericObjectArray& points = *document.GetProjectDatabase()->GetPool(&Focal_Node::classFocal_Node);
    // The method is taken away in the project itself before the editor opens, so the node is
    // already without one when it is loaded. The cast to a reference throws for a node that is no
    // link source, which fails the test at once.
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        if (points.ElementAt(i)->GetDescription() == "Platform Focal Point")
            dynamic_cast<Vantel::UI::Kivora::ILinkSource&>(*points.ElementAt(i))
                .GetLinking(true)
                ->SetRouteMode(CLinking::e_linkNone);
    // The script is meant to fail at its fourth line, so Run returns the error text and not the
    // output.
    const std::string said = Run("clones \"Focal Node\"\n"
                                 "select List1 \"Platform Focal Point\"\n"
                                 "tab Links\n"
                                 "click \"Use Target Availability\"\n");
    EXPECT_NE(std::string::npos, said.find("test:4: error: cannot click control \"Use Target Availability\": it is "
                                           "disabled"))
        << said;
}

TEST_F(NodeSheetRegistryTest, AScriptWritesAConditionAndItsRestrictionsOnANode)
{
    // Some controls are addressed by number and the tabs by their titles. A check command without
    // on or off ticks the box, as the change of UsesCondition from false to true shows.
    const std::string said = Run("edit \"Delay Point\" \"Information Desk\"\n"
                                 "tab Availability\n"
                                 "check 4629\n"
                                 "type 4611 60\n"
                                 "type 4612 600\n"
                                 "tab Condition\n"
                                 "type 4586 \"[Concourse Count::Count Inside > 5]\"\n"
                                 "ok\nchanges\n");
    EXPECT_NE(std::string::npos, said.find("OK: 1 object written\n")) << said;
    // Each change is searched for by itself, so the test does not depend on the order in which the
    // fields are printed.
    for (const char* change : {"UsesCondition false -> true", "MinActivityPeriod 0 -> 60", "MaxActivityPeriod 0 -> 600",
                               "ConditionText \"\" -> \"[Concourse Count::Count Inside > 5]\""})
        EXPECT_NE(std::string::npos, said.find(change)) << change << "\n" << said;
}

TEST_F(NodeSheetRegistryTest, NamedConditionsOpenTheirSheetForEditAndClones)
{
    // The first dialog's ok writes the condition. The clones editor is then opened and cancelled,
    // which must leave that earlier edit in the list of changes.
    const std::string said = Run("edit \"Named Condition\" \"Platform Busy\"\n"
                                 "type 4586 \"[Concourse Count::Count Inside > 7]\"\n"
                                 "ok\n"
                                 "clones \"Named Condition\"\n"
                                 "cancel\n"
                                 "changes\n");
    EXPECT_NE(std::string::npos, said.find("OK: 1 object written\n")) << said;
    EXPECT_NE(std::string::npos, said.find("[Concourse Count::Count Inside > 7]")) << said;
}

} // namespace
