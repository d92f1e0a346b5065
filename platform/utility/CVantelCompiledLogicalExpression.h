#pragma once
// A compiled entity filter (EntityFilterLanguage.md beside this file): its terms in evaluation order, and the check
// that every attribute and named object it uses exists in a model.

#include "platform/utility/EntityFilterTerm.h"

namespace Vantel::Utility::Notification {
class CNotificationChannelMessageQARef;
}

namespace Vantel::Utility::EntityFilter {

class IEntityFilterAttributeDefinition;
class ISimulationObjectsQAProvider;
class ISpatialObjectsDataProvider;

class CVantelCompiledLogicalExpression
{
public:
    explicit CVantelCompiledLogicalExpression(EntityFilterTerms terms);

    const EntityFilterTerms& GetTerms() const { return m_terms; }

    // True when every comparison's attribute is still a filterable attribute of the same type in the definition
    // and every name it compares with is known to the model: entity types, activities and listed values by the QA
    // provider, spatial objects by the spatial provider. Each problem adds one line to the message.
    bool QA(const ISimulationObjectsQAProvider& qaProvider, const ISpatialObjectsDataProvider& spatialProvider,
            const IEntityFilterAttributeDefinition& attributes,
            Notification::CNotificationChannelMessageQARef& message) const;

private:
    EntityFilterTerms m_terms;
};

} // namespace Vantel::Utility::EntityFilter
