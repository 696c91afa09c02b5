// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/object.h"

const CRuntimeClass CObject::classCObject = {"CObject", CObject::kNoSchema, nullptr};
