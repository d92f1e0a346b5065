/*
 * Registers each message name on the first call of its function and keeps the id in a static, so
 * later calls return the same id without registering again.
 */
#include "platform/quendra/GenericObjectMessages.h"

#include "platform/win/WinMessageQueue.h"

namespace GenericObjectMessages {

UINT DeleteRequest()
{
    static const UINT id = RegisterWindowMessage(DeleteRequestName);
    return id;
}

UINT DragArrayAvailable()
{
    static const UINT id = RegisterWindowMessage(DragArrayAvailableName);
    return id;
}

UINT DropComplete()
{
    static const UINT id = RegisterWindowMessage(DropCompleteName);
    return id;
}

} // namespace GenericObjectMessages
