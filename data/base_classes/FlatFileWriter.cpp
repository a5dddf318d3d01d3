#include "data/base_classes/FlatFileWriter.h"

FlatFileWriter::~FlatFileWriter() = default;
