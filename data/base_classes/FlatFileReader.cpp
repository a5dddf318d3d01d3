#include "data/base_classes/FlatFileReader.h"

FlatFileReader::~FlatFileReader() = default;
