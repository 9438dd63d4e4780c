// The engine as the step-by-step page uses it: compiled to WebAssembly with the same list
// builders and sorting steps as the programs, behind a few plain C functions.
//
// The page writes a list into ListBuffer (or has one built), then records one procedure
// on a copy of it and reads the steps from StepBuffer: three numbers per step, its kind
// (0 a comparison, 1 an exchange) and its two positions counted from 0.
#include "engine/engine.h"
#include "page/bounds.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace sortdemo;

#define EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

std::uint16_t ListBuffer[MaxAnimatedSize];
std::vector<std::uint16_t> StepBuffer;
std::uint32_t LastComparisons = 0;
std::string Catalogue;

bool ValidSize(std::uint32_t size)
{
    return size >= MinListSize && size <= MaxAnimatedSize;
}

} // namespace

// What the page may ask for, one entry a line, fields split by tabs: "size", the
// smallest and the largest list; "shape", a shape's name and title; "algorithm", a
// procedure's name. NUL-terminated UTF-8.
EXPORT("catalogue") const char* ExportCatalogue()
{
    if (Catalogue.empty()) {
        Catalogue = "size\t" + std::to_string(MinListSize) + "\t" + std::to_string(MaxAnimatedSize) + "\n";
        for (const TShape& shape : ListShapes)
            Catalogue += "shape\t" + std::string(shape.Name) + "\t" + std::string(shape.Title) + "\n";
        for (const TAlgorithm& algorithm : Algorithms)
            Catalogue += "algorithm\t" + std::string(algorithm.Name) + "\n";
    }
    return Catalogue.c_str();
}

// Where the page writes a list, or reads the one built: MaxAnimatedSize values.
EXPORT("list") std::uint16_t* ExportList()
{
    return ListBuffer;
}

// Builds a list of `size` values in the shape with the catalogue's index `shape` from
// `seed` into the list buffer; false for a shape or size out of range.
EXPORT("build") bool ExportBuild(std::uint32_t shape, std::uint32_t size, std::uint64_t seed)
{
    if (shape >= std::size(ListShapes) || !ValidSize(size))
        return false;
    const std::uint32_t swaps = SwapCount;
    BuildShapedList(TValueSpan(ListBuffer, size), ListShapes[shape].Shape, seed);
    SwapCount = swaps;
    return true;
}

// Records the procedure with the catalogue's index `algorithm` on a copy of the first
// `size` values of the list buffer, which must be a permutation of 1..size; returns
// its steps (0 for an index or size out of range: every run of two or more values
// makes at least one comparison).
EXPORT("record") std::uint32_t ExportRecord(std::uint32_t algorithm, std::uint32_t size)
{
    StepBuffer.clear();
    LastComparisons = 0;
    if (algorithm >= std::size(Algorithms) || !ValidSize(size))
        return 0;
    std::vector<std::uint16_t> list(ListBuffer, ListBuffer + size);
    const TRecording recording = Algorithms[algorithm].Recording(list);
    StepBuffer.reserve(3 * recording.Steps.size());
    for (const TRecordedStep& step : recording.Steps)
        StepBuffer.insert(StepBuffer.end(), {step.Kind, static_cast<std::uint16_t>(step.First - 1),
                                             static_cast<std::uint16_t>(step.Second - 1)});
    LastComparisons = static_cast<std::uint32_t>(recording.Comparisons);
    return static_cast<std::uint32_t>(recording.Steps.size());
}

// The last recording's steps, three numbers each.
EXPORT("steps") const std::uint16_t* ExportSteps()
{
    return StepBuffer.data();
}

// The last recording's comparisons.
EXPORT("comparisons") std::uint32_t ExportComparisons()
{
    return LastComparisons;
}
