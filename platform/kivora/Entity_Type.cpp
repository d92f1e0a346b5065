/*
 * Holds the gender shares of an entity type and lists its values for the generic object code. The
 * sizes, luggage, mobility and speed settings are reached through the header's accessors or public
 * members, and the field list binds to those same members, so both routes see one state.
 */
#include "platform/kivora/Entity_Type.h"

IMPLEMENT_SMART_DYNCREATE(Entity_Type, CDatabaseObject, "Entity Type", "Entity Types", "EntityType")

using Vantel::Utility::FixedPoint2;

void Entity_Type::GetGenderRatio(FixedPoint2& male, FixedPoint2& female) const
{
    // Both arguments are overwritten; what they held before the call is not used.
    male = m_maleShare;
    female = m_femaleShare;
}

void Entity_Type::SetGenderRatio(FixedPoint2 male, FixedPoint2 female)
{
    // Stores both shares as given, without checking their sum. A caller that moves males to 60 has
    // to pass 40 for females itself to keep the total at 100.
    m_maleShare = male;
    m_femaleShare = female;
}

void Entity_Type::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    // Stairs and escalators, up and down, have three entries each: the auto-generate switch, the
    // system profile key and the project profile. Flat ground has only the last two, since the
    // other speeds can be derived from it. A new terrain setting needs its entry here to be part
    // of the listed values.
    fields.Add(classEntity_Type, {{"Colour", &m_colour},
                                  {"MaleShare", &m_maleShare},
                                  {"FemaleShare", &m_femaleShare},
                                  {"UsingSystemEntitySizes", &m_usingSystemEntitySizes},
                                  {"MaleSizeProfile", &m_maleSizeProfile},
                                  {"FemaleSizeProfile", &m_femaleSizeProfile},
                                  {"LuggageOption", &m_luggageOption},
                                  {"LuggageSizeProfile", &m_luggageSizeProfile},
                                  {"PRM", &m_isPRM},
                                  {"AlwaysStandOnEscalators", &m_alwaysStandOnEscalators},
                                  {"Profile", &m_profileKey},
                                  {"UseSystemSpeedProfiles", &m_useSystemSpeedProfiles},
                                  {"DistributionKey", &m_distributionKey},
                                  {"FlatGroundKey", &m_flatGroundKey},
                                  {"FlatGroundSpeedProfile", &m_flatGroundSpeedProfile},
                                  {"AutoGenerateStairsUp", &m_autoGenerateStairsUp},
                                  {"StairsUpKey", &m_stairsUpKey},
                                  {"StairsUpSpeedProfile", &m_stairsUpSpeedProfile},
                                  {"AutoGenerateStairsDown", &m_autoGenerateStairsDown},
                                  {"StairsDownKey", &m_stairsDownKey},
                                  {"StairsDownSpeedProfile", &m_stairsDownSpeedProfile},
                                  {"AutoGenerateEscalatorsUp", &m_autoGenerateEscalatorsUp},
                                  {"EscalatorsUpKey", &m_escalatorsUpKey},
                                  {"EscalatorsUpSpeedProfile", &m_escalatorsUpSpeedProfile},
                                  {"AutoGenerateEscalatorsDown", &m_autoGenerateEscalatorsDown},
                                  {"EscalatorsDownKey", &m_escalatorsDownKey},
                                  {"EscalatorsDownSpeedProfile", &m_escalatorsDownSpeedProfile}});
}
