/*
 * Builds the template's draft on the first question about it and keeps the root's pool key and
 * size for later ones.
 */
#include "ui/scroller/InfiniteScrollerCellView.h"

namespace radever {

const CellTemplate::Sample& CellTemplate::Sampled() const {
  if (!sample) {
    const Draft draft = layout();
    const auto* view = draft->Get<IInfiniteScrollerCellView>();
    sample = Sample{view ? view->CellIdentifier() : "", draft->Size()};
  }
  return *sample;
}

}  // namespace radever
