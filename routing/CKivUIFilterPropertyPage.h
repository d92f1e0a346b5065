#pragma once
// The "Filters" page of the older entity filter: it offers the six filtering methods, gives the choosers their texts,
// and moves the method, the senses and the chosen entity types and targets to and from an object's filter. Loaded
// before its window exists, it keeps the choice until the window shows it.

#include "routing/CKivUIFilterBasePropertyPage.h"

#include "platform/pellix/CGenericObjectArray.h"

class CModelTargets;
class CWnd;

namespace Deprecated {

class CKivUIFilterPropertyPage : public CKivUIFilterBasePropertyPage
{
public:
    // Pages are children of their sheet, whatever parent is given. Without a predicate every object is offered.
    explicit CKivUIFilterPropertyPage(CWnd* parent = nullptr, const TargetPredicate& predicate = AcceptEveryObject);

    // Nonzero stores the page into the filter; zero loads the filter, and the owner becomes the object never offered
    // as a target. A sense the user never chose leaves the filter's excluded flag as it was.
    void TransFilter(CModelTargets* filter, int direction, CGenericObject* owner);
    // Empty the caller's array first; from the controls while the page has a window, else the selection kept.
    void GetSelectedTypes(CGenericObjectArray& types) const;
    void GetSelectedTargets(CGenericObjectArray& targets) const;
    // Everything chosen goes back to the available side first.
    void SetSelectedTypes(const CGenericObjectArray& types);
    void SetSelectedTargets(const CGenericObjectArray& targets);
    // Chooses every object of the branch of the available tree, and of the arrays nested in it, that wanted holds.
    void SetSelectedTargets(const CGenericObjectArray& wanted, CGenericObjectArray* branch);

    static bool AcceptEveryObject(const CModelObject& object);

protected:
    BOOL OnInitDialog() override;

    const CGenericObjectArray& GetInitialTypeSelection() const { return m_initialTypes; }
    const CGenericObjectArray& GetInitialTargetSelection() const { return m_initialTargets; }

private:
    CGenericObjectArray m_initialTypes;
    CGenericObjectArray m_initialTargets;
};

} // namespace Deprecated
