/*
 * Keeps the compiled terms of an entity filter and checks them against a model. QA goes through
 * the comparison terms in turn: first the attribute against the definition, then, for a text
 * value, the name against the spatial or the simulation provider. Problems go into the message
 * without ending the check, so one call can report several.
 */
#include "platform/utility/CVantelCompiledLogicalExpression.h"

#include "platform/utility/CNotificationChannelMessageQARef.h"
#include "platform/utility/IEntityFilterAttributeDefinition.h"
#include "platform/utility/ISimulationObjectsQAProvider.h"
#include "platform/utility/ISpatialObjectsDataProvider.h"

#include <algorithm>
#include <utility>

namespace Vantel::Utility::EntityFilter {

CVantelCompiledLogicalExpression::CVantelCompiledLogicalExpression(EntityFilterTerms terms) : m_terms(std::move(terms))
{
}

bool CVantelCompiledLogicalExpression::QA(const ISimulationObjectsQAProvider& qaProvider,
                                          const ISpatialObjectsDataProvider& spatialProvider,
                                          const IEntityFilterAttributeDefinition& attributes,
                                          Notification::CNotificationChannelMessageQARef& message) const
{
    const std::vector<EntityFilterAttribute> defined = attributes.GetFilterAttributes();
    bool valid = true;
    for (const EntityFilterTerm& term : m_terms) {
        // And, Or, Not, TRUE and FALSE name no attribute, so there is nothing to look up for them.
        if (term.kind != EntityFilterTerm::Kind::Comparison) continue;
        const auto found = std::find_if(defined.begin(), defined.end(), [&term](const EntityFilterAttribute& a) {
            // Id and type must both match: if the type has changed, the stored value no longer
            // fits the attribute.
            return a.id == term.attributeId && a.type == term.attributeType && a.filterable;
        });
        if (found == defined.end()) {
            message.AddLine("The attribute \"" + term.attribute + "\" cannot be used in filters of this model.");
            valid = false;
            continue;
        }
        const std::string* name = std::get_if<std::string>(&term.value);
        // Numbers and booleans name nothing in the model, so the attribute check is enough for
        // them.
        if (name == nullptr) continue;
        if (term.attributeType == EntityFilterAttribute::SpatialObjectType) {
            if (!spatialProvider.IsSpatialObjectKnown(term.attributeId, term.objectType, *name)) {
                message.AddLine(term.attribute + ": the model has no " + term.objectType + " named \"" + *name + "\".");
                valid = false;
            }
        } else if (!qaProvider.IsValueKnown(term.attributeId, *name)) {
            message.AddLine(term.attribute + ": the model knows no \"" + *name + "\".");
            valid = false;
        }
    }
    return valid;
}

} // namespace Vantel::Utility::EntityFilter
