#include "platform/model/Query.hpp"

#include <algorithm>

namespace qz::zero {

ModelElement::Constrainables::Constrainables(query::AbstractQuery& query, const meta::Class& type,
                                             query::SearchClassMatchMode mode)
    : type_(type) {
    query.add([type, mode](const ModelElement& element) {
        return mode == query::SearchClassMatchMode::Exact ? element->getMetaClass() == type
                                                          : isInstanceOf(element, type);
    });
}

std::vector<ModelElement> query::Query::find() const {
    std::vector<ModelElement> found;
    search(model_->getTopLevelElements(), found);
    return found;
}

void query::Query::search(const std::vector<ModelElement>& candidates,
                          std::vector<ModelElement>& found) const {
    for (const ModelElement& element : candidates) {
        if (std::ranges::all_of(constraints_, [&](const Constraint& meets) { return meets(element); }))
            found.push_back(element);
        search(element->getContents(), found);
    }
}

} // namespace qz::zero
