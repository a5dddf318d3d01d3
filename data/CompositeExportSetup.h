#pragma once
// What the filtered composite export does around the composite set's own
// export: the composites' column layout offered to the export and taken back,
// and the envelope of the export's screening loaded onto the block grid.

class BlockModel;
class CompositeSet;
class EnvelopeSet;
class KrigeSettings;
class ProjectSettings;

// The export column layout becomes a copy of the composite set's.
void CopyCompositeLayoutToExport(const CompositeSet& composites, ProjectSettings& settings);
// Each export column's name (as column and display name), start, width and
// decimals go back to the composite set's column of the same index; a column
// that either side lacks is left alone.
void TakeExportLayout(const ProjectSettings& settings, CompositeSet& composites);
// False, after "The block model has not been set up...", when the export's
// screening builds its envelope on the block grid from a ".L3D", ".dig" or block file
// and the kriging settings never set the grid up: the envelope would be empty
// and the export would write no composite as if screened.
bool ExportScreeningHasBlockModel(const ProjectSettings& settings, const KrigeSettings& krigeSettings);
// Empties the envelopes, then loads the one of the export's screening method:
// nothing for none, the ".L3D" file, the ".dig" file read by the export ".dig"
// layout (the envelope set's own ".dig" layout stays as it was), or the block file read by the export block
// layout's index columns (the block model's own layout, the kriging runs', stays as it was). False, after
// "Error Opening File", when the file cannot be read: the export would otherwise write its composites
// unscreened.
bool LoadExportEnvelope(const ProjectSettings& settings, EnvelopeSet& envelopes, BlockModel& blockModel);
