#pragma once

#include <QDir>

namespace zirn::test {

class SampleData;

/// Writes into `folder` a whole design of each kind on the sample catalogue, one in each language: designs
/// that open and calculate, so that a random user reaches results.
void writeSampleDesigns(const QDir& folder, const SampleData& sample);

} // namespace zirn::test
