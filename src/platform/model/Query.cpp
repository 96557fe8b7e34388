/*
 * Finds elements by walking a model's containment tree into a list and then striking out those
 * that fail a constraint. The order of the walk survives the filtering.
 */
#include "platform/model/Query.hpp"

#include <algorithm>

namespace qz::zero {
namespace {

// Depth first: a top-level A holding B, followed by C, gives A, B, C.
void collect(const std::vector<ModelElement>& elements, std::vector<ModelElement>& all) {
    for (const ModelElement& element : elements) {
        all.push_back(element);
        collect(element->getContents(), all);
    }
}

} // namespace

ModelElement::Constrainables::Constrainables(query::AbstractQuery& query, const meta::Class& type,
                                             query::SearchClassMatchMode mode)
    : type_(type) {
    // Captures copies, because the query keeps this constraint after the constructor's arguments
    // are gone.
    query.add([type, mode](const ModelElement& element) {
        return mode == query::SearchClassMatchMode::Exact ? element->getMetaClass() == type
                                                          : isInstanceOf(element, type);
    });
}

std::vector<ModelElement> query::Query::find() const {
    // All candidates first: testing one may resolve a proxy, which moves its element into a container.
    std::vector<ModelElement> found;
    collect(model_->getTopLevelElements(), found);
    std::erase_if(found, [&](const ModelElement& element) {
        // Without constraints all_of is true, so every element stays.
        return !std::ranges::all_of(constraints_, [&](const Constraint& meets) { return meets(element); });
    });
    return found;
}

} // namespace qz::zero
