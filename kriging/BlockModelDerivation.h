#pragma once
// What accepting the kriging settings derives from them: the search
// ellipsoid's matrix and the half extents of its rotated box, and the block
// model's grid, whose far end carries a border as wide as that box so that the
// searches of the last blocks find their samples. A project without elevation
// (2-D, grade times thickness) has its composites on the plan, so its grid
// takes no border along Z.

class BlockModel;
class KrigeSettings;

// Block sizes smaller than this in magnitude give no border: no block count
// can be measured in them (the block-grid page refuses such a Z size).
constexpr double kMinBorderBlockSize = 0.01;

// Blocks of border along one axis: ceil(half extent / |block size|) + 1; 1
// for a block size below kMinBorderBlockSize in magnitude or a half extent
// that is not a finite number, and at most what an index range can take.
int BorderBlocks(double dHalfExtent, double dBlockSize);

// The search ellipsoid's matrix from its angles and its box from its ranges;
// then origin, sizes, discretisation, index range from 0 to the kriging
// area's end plus the border, centres from the origin to the area's end plus
// the border (with the signed Z size, so a downward grid ends lower; no Z
// border for a project of kind nInputDataType without elevation), and the input
// block-file layout copied into the model. The model's index range goes back
// into the settings, which then know the block model is set up.
void DeriveBlockModel(KrigeSettings& settings, BlockModel& model, int nInputDataType);
