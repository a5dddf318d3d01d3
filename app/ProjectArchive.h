#pragma once
// The project document: the document version, then the archives of the global
// records in their fixed order. Loading refuses a version above the current
// one; a damaged file throws CArchiveException.

class CArchive;

// Document version that added the simulation part.
constexpr int kVersionSimulationPart = 1009;

void SerializeProject(CArchive& ar);
