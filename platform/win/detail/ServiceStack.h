#pragma once
// The services that play the user (popup menus, file dialogs) are installed like a stack: the newest one answers
// until it goes.

#include <algorithm>
#include <vector>

namespace Headless::detail {

template <class Service> class ServiceStack
{
public:
    static void Push(Service* service) { List().push_back(service); }
    static void Remove(Service* service) { std::erase(List(), service); }
    // Null when none is installed.
    static Service* Top() { return List().empty() ? nullptr : List().back(); }

private:
    static std::vector<Service*>& List()
    {
        static std::vector<Service*> list;
        return list;
    }
};

} // namespace Headless::detail
