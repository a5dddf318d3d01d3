#pragma once
// Making column descriptions of the flat-file library. The arrays passed are
// parallel (names, type codes, missing values) and copied: the caller may free
// them at once.

#include "data/base_classes/VelUserFlatFile.h"

#include <memory>
#include <string>

std::unique_ptr<VelUserFlatFile> UserFlatFileFactory(const std::string names[], const LONG types[],
                                                     const double missing[], LONG count);

// The description to use from now on, given the current one (which may be
// null): it keeps the current file and its form, with the new columns.
std::unique_ptr<VelUserFlatFile> UserFlatFileFactoryEx(std::unique_ptr<VelUserFlatFile> current,
                                                       const std::string names[], const LONG types[],
                                                       const double missing[], LONG count);
