#pragma once
// The two ends of a link that a routing is asked to add or delete: the node it leaves (and, for a stair, which end
// and whether the stair's ends share one space) and the object it goes to (for a stair, which way it is entered).

class CModelObject;

class CLinkInfo
{
public:
    void SetFromInfo(CModelObject* from, bool fromStair, bool fromTogether, bool fromTop)
    {
        m_from = from;
        m_fromStair = fromStair;
        m_fromTogether = fromTogether;
        m_fromTop = fromTop;
    }
    void SetToInfo(CModelObject* to, bool toStair, bool toTogether, bool forDown)
    {
        m_to = to;
        m_toStair = toStair;
        m_toTogether = toTogether;
        m_forDown = forDown;
    }

    CModelObject* GetFrom() const { return m_from; }
    bool IsFromStair() const { return m_fromStair; }
    bool IsFromTogether() const { return m_fromTogether; }
    bool IsFromTop() const { return m_fromTop; }
    CModelObject* GetTo() const { return m_to; }
    bool IsToStair() const { return m_toStair; }
    bool IsToTogether() const { return m_toTogether; }
    bool IsForDown() const { return m_forDown; }

private:
    CModelObject* m_from = nullptr;
    bool m_fromStair = false;
    bool m_fromTogether = false;
    bool m_fromTop = false;
    CModelObject* m_to = nullptr;
    bool m_toStair = false;
    bool m_toTogether = false;
    bool m_forDown = false;
};
