#pragma once
// A project loader makes each object by its class's default constructor and then reads its name and identity from
// the file: a default name and a random identity made first would only be thrown away. While an ObjectFromFile lives
// on a thread, the first object constructed there is the one the file describes: it starts without the default name
// and, when it is a database object, with a null identity. Every object made after it (its members, the values read
// into it) is made as always. Whoever arms one gives the object its identity.

class ObjectFromFile
{
public:
    ObjectFromFile();
    ObjectFromFile(const ObjectFromFile&) = delete;
    ObjectFromFile& operator=(const ObjectFromFile&) = delete;
    ~ObjectFromFile();

    // Asked by every constructor of CGenericObject: true for the first object made while one is armed.
    static bool Claim();
};
