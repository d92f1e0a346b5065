#pragma once
// An activity of entities (walking, queuing, waiting ...) as entity filters name it, by its code.

#include "platform/kivora/CDatabaseObject.h"

#include <cstdint>
#include <string>

class CAnalysisActivity : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CAnalysisActivity)

public:
    CAnalysisActivity() = default;
    // Named after its code.
    explicit CAnalysisActivity(std::uint8_t code);

    // "Walking", "Waiting", "Delayed", "Queuing", "On Stairs", "On Escalator", with " Up" or " Down" for the
    // direction bits 0x40 and 0x80; "[none]" for a code that names no activity.
    static std::string GetActivityName(std::uint8_t code);

    std::uint8_t GetActivityCode() const { return static_cast<std::uint8_t>(m_code); }
    std::uint32_t GetAttributeCategoryClassification() const override { return 0x100000; }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    // Eight bits are codes; a wider value read from a file is kept as read.
    std::uint32_t m_code = 0;
};
