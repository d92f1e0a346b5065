#pragma once
// The tri-state value of a boolean field in group edit: false, true, or indeterminate when the objects differ.

class CDataExchange;

class CTriBool
{
public:
    // A fixed underlying type: Set(TriState) stores whatever value it is given.
    enum TriState : int
    {
        e_undefined = -1, // only from an unexpected button state or an out-of-range assignment
        e_false = 0,
        e_true = 1,
        e_indeterminate = 2,
    };
    // Tags choosing how AsBool answers for the indeterminate state.
    struct IndeterminateEquatesTrue
    {
    };
    struct IndeterminateEquatesFalse
    {
    };

    CTriBool(const CTriBool& other) = default;
    CTriBool(TriState state);
    CTriBool(bool value);
    virtual ~CTriBool();

    CTriBool& operator=(const CTriBool& other) = default;
    CTriBool& operator=(bool value);
    CTriBool& FromBST(int buttonState);

    bool operator==(const CTriBool& other) const { return m_state == other.m_state; }
    bool operator==(TriState state) const { return m_state == state; }

    TriState Get() const { return m_state; }
    TriState operator()() const { return m_state; }
    TriState Set(bool value);
    TriState Set(int buttonState);
    TriState Set(TriState state);

    int AsBST() const;
    bool AsBool(IndeterminateEquatesTrue) const;
    bool AsBool(IndeterminateEquatesFalse) const;
    explicit operator bool() const;

    void Combine(const CTriBool& other);
    void Combine(bool value);

    // Exchanges the state with a check box: shown as its button state, read back through FromBST.
    void DDX(CDataExchange* pDX, int controlId);

private:
    static TriState FromButtonState(int buttonState);

    TriState m_state;
};
