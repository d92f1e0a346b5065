/*
 * Throws a new CUserException by pointer, so whoever catches it must dispose of it.
 */
#include "platform/mfc/CUserException.h"

IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

void AfxThrowUserException()
{
    throw new CUserException;
}
