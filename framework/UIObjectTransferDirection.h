#pragma once
// The direction of the typed transfers that concrete pages add. It counts the other way round from the sheets' and
// the page base's int direction (0 object into controls, 1 controls into object), so a sheet passes the inverse.

enum UIObjectTransferDirection : int
{
    e_controlsToObject = 0,
    e_objectToControls = 1,
};
