#pragma once
// The four restrictions, in seconds, on how an object's condition may switch it: time before action, minimum and
// maximum activity period, minimum time between actions. A section that object pages share: the page inherits it
// beside its page base and forwards its data exchange and transfers; while the condition is used the values are
// checked against the model's run on save.

#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/mfc/CStatic.h"

#include <array>
#include <cstdint>
#include <span>

class CAvailabilityManager;
class CDataExchange;
class CGenericObjectArray;
class CKivUIDataClonesPropertyPage;

class CConditionRestrictionsPageUI
{
public:
    explicit CConditionRestrictionsPageUI(CKivUIDataClonesPropertyPage* owner);
    virtual ~CConditionRestrictionsPageUI();
    CConditionRestrictionsPageUI(const CConditionRestrictionsPageUI&) = delete;
    CConditionRestrictionsPageUI& operator=(const CConditionRestrictionsPageUI&) = delete;

    // Only as part of the owning page's exchange; validate checks the values on save.
    void DoDataExchange(CDataExchange* pDX, bool validate);
    void EnableControls(bool enable);

    // A null argument answers 0, otherwise 1; objects that are no model objects are left alone.
    int TransObjectData(CAvailabilityManager* manager, UIObjectTransferDirection direction);
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

private:
    static constexpr std::size_t Count = 4;

    void Load(std::span<CAvailabilityManager* const> managers);
    // groupEdit writes only the values the user gave.
    void Save(std::span<CAvailabilityManager* const> managers, bool groupEdit) const;
    void Validate(CDataExchange* pDX);

    std::array<CCommonNumberEdit, Count> m_edits;
    std::array<CCommonValue<std::int32_t>, Count> m_values;
    // The edits the user changed since the last load.
    std::array<bool, Count> m_taken{};
    CStatic m_group;
    std::array<CStatic, Count> m_labels;
    std::array<CStatic, Count> m_units;
    CKivUIDataClonesPropertyPage* m_owner;
};
