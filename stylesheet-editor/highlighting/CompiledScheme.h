/*
 * A compiled scheme holding only a pointer to its scheme.
 */
#pragma once
#include "highlighting/Scheme.h"
namespace ostinel::highlighting::detail {
struct CompiledScheme
{
    const Scheme* scheme = nullptr;
};
} // namespace ostinel::highlighting::detail
