#pragma once
// The key a page connects an event handler under: the page's address and a text joining its class name and the
// handler's name with "::" ("CKivUIHistogramProfilePage::OnMouseUp"). Keys order by address, then by text.

#include <functional>
#include <string>

struct HandlerKey
{
    const void* owner;
    std::string text;

    friend bool operator<(const HandlerKey& left, const HandlerKey& right)
    {
        if (left.owner != right.owner) return std::less<const void*>()(left.owner, right.owner);
        return left.text < right.text;
    }
};
