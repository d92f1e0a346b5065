#pragma once
// The links that start or end at a stair. A link from a stair leaves it at its top or at its bottom; a link to a
// stair enters it to go down (at the top) or up (at the bottom), and its target is the stair's end for that way
// while the stair has one. The target stays the stair itself by identity, since the ends belong to the stair.

#include "platform/kivora/CVantelUlvoLinkArray.h"

class CLinkFromStair : public CVantelUlvoLink
{
public:
    using CVantelUlvoLink::CVantelUlvoLink;
    using CVantelUlvoLink::operator=;
    std::unique_ptr<CVantelUlvoLink> Clone() const override;
    Kind GetKind() const override { return e_linkFromStair; }

    bool IsLinkFromStairTop() const { return m_fromTop; }
    void SetLinkFromStairTop(bool fromTop) { m_fromTop = fromTop; }

protected:
    void AddEnds(ObjectFieldList& parts) override;
    CLinkFromStair(const CLinkFromStair&) = default;

private:
    bool m_fromTop = false;
};

class CLinkToStair : public CVantelUlvoLink
{
public:
    using CVantelUlvoLink::CVantelUlvoLink;
    using CVantelUlvoLink::operator=;
    std::unique_ptr<CVantelUlvoLink> Clone() const override;
    Kind GetKind() const override { return e_linkToStair; }
    CModelObject* Link() const override;

    bool IsLinkForStairsDown() const { return m_forDown; }
    void SetLinkForStairsDown(bool forDown) { m_forDown = forDown; }

protected:
    void AddEnds(ObjectFieldList& parts) override;
    CLinkToStair(const CLinkToStair&) = default;

private:
    bool m_forDown = false;
};

class CLinkFromToStair : public CVantelUlvoLink
{
public:
    using CVantelUlvoLink::CVantelUlvoLink;
    using CVantelUlvoLink::operator=;
    std::unique_ptr<CVantelUlvoLink> Clone() const override;
    Kind GetKind() const override { return e_linkFromToStair; }
    CModelObject* Link() const override;

    bool IsLinkFromStairTop() const { return m_fromTop; }
    void SetLinkFromStairTop(bool fromTop) { m_fromTop = fromTop; }
    bool IsLinkForStairsDown() const { return m_forDown; }
    void SetLinkForStairsDown(bool forDown) { m_forDown = forDown; }

protected:
    void AddEnds(ObjectFieldList& parts) override;
    CLinkFromToStair(const CLinkFromToStair&) = default;

private:
    bool m_fromTop = false;
    bool m_forDown = false;
};
