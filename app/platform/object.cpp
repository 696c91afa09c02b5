/*
 * Defines the root class record; without a creation function, its CreateObject returns null.
 */
#include "platform/object.h"

const CRuntimeClass CObject::classCObject = {"CObject", CObject::kNoSchema, nullptr};
