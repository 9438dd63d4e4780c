// The forms layer: everything a form of this program is written against.
#pragma once

#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "vcl/Fonts.h"
#include "vcl/Forms.h"
#include "vcl/Locale.h"
