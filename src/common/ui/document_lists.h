#pragma once
// The finders of issued documents (quotes, transport documents) search the same ten fields.
#include <vector>

#include "common/ui/result_list_window.h"

// The ten criteria in the order of the Enter ring, down the left column and then down the right
// one; the number's title is the editor's own.
std::vector<FinderCriterion> DocumentFinderCriteria(const char* numberTitle);
