#pragma once
// A spatial object as results and entity filters name it: the number by which results refer to it, and its name as
// its description. Filter pages make one per thing a filter can name; the project never holds them.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/simulator/ReferenceID.h"

#include <cstdint>

class CAnalysisSpatialObject : public CDatabaseObject
{
    DECLARE_SMART_CLASS(CAnalysisSpatialObject)

public:
    Vantel::Model::ReferenceID GetReferenceID() const { return static_cast<Vantel::Model::ReferenceID>(m_reference); }

protected:
    CAnalysisSpatialObject() = default;
    explicit CAnalysisSpatialObject(Vantel::Model::ReferenceID reference)
        : m_reference(static_cast<std::uint32_t>(reference))
    {
    }
    void AddFields(ObjectFieldList& fields) override;

private:
    std::uint32_t m_reference = 0;
};

// One class per kind of object within a family (targets, origins, final destinations): each has its own class
// record, which filter texts name and lookups compare, and the picture of its kind.
#define KIVORA_ANALYSIS_KIND(family, class_name, picture)                                                              \
    class class_name : public family                                                                                   \
    {                                                                                                                  \
        DECLARE_SMART_DYNCREATE(class_name)                                                                            \
                                                                                                                       \
    public:                                                                                                            \
        class_name() = default;                                                                                        \
        explicit class_name(Vantel::Model::ReferenceID reference) : family(reference) {}                               \
        int GetLogicalId() const override { return picture; }                                                          \
    };
