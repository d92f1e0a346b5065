#pragma once
// The pictures in the object-type picture strip (bitmap 4154) that model classes answer as their logical id. The
// library uses 4 and 5 for day and time branches and 110 and 111 for application branches.

enum ObjectPicture : int
{
    e_pictureEntityType = 20,
    e_pictureExit = 21,
    e_pictureDelayPoint = 22,
    e_pictureGateModeProfile = 23,
    e_pictureTimeAnalysis = 24,
    e_pictureSizeProfileEntity = 25,
    e_pictureSizeProfileLuggage = 26,
    e_pictureSpeedProfile = 27,
    e_pictureGraph = 28,
    e_pictureEntrance = 29,
    e_pictureQueue = 30,
    e_pictureQueueGroup = 31,
    e_pictureFocalNode = 32,
    e_pictureLevelExit = 33,
    e_pictureWaitingZone = 34,
    e_pictureDirectionModifier = 35,
    e_pictureSupplyType = 36,
    e_pictureStair = 37,
    e_pictureStairUp = 38,
    e_pictureStairDown = 39,
    e_pictureEscalator = 40,
    e_pictureGroup = 41,
    e_picturePassengerDistribution = 42,
    e_picturePopulatedZone = 43,
    e_pictureLevelEntrance = 44,
    e_pictureEvacuationZone = 45,
    e_pictureMesoscopicTransitZone = 46,
    e_pictureRouteGuide = 47,
    e_pictureCAD = 48,
};
