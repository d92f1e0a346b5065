#pragma once
// Base of the analysis objects that produce results; a disabled one produces none, and choosers may prune it.

#include "platform/kivora/CDatabaseObject.h"

class CKivAnalysisResultsObject : public CDatabaseObject
{
    DECLARE_SMART_CLASS(CKivAnalysisResultsObject)

public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

protected:
    CKivAnalysisResultsObject() = default;
    void AddFields(ObjectFieldList& fields) override;

private:
    bool m_enabled = true;
};
