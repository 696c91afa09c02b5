#include "exercise/film_model.h"

namespace exercise {

namespace {

using playback::FilmPage;
using playback::FilmTree;

ModelPage modelBelow(const FilmTree& tree, const FilmPage& page) {
    ModelPage model;
    model.keys = page.keys;
    for (const FilmPage* child : tree.ChildrenOf(page.id))
        model.children.push_back(modelBelow(tree, *child));
    return model;
}

bool find(const FilmTree& tree, const FilmPage& page, std::uintptr_t id, PagePath& path) {
    if (page.id == id) return true;
    const std::vector<const FilmPage*> children = tree.ChildrenOf(page.id);
    for (std::size_t i = 0; i < children.size(); ++i) {
        path.push_back(int(i));
        if (find(tree, *children[i], id, path)) return true;
        path.pop_back();
    }
    return false;
}

const FilmPage* root(const FilmTree& tree) {
    return tree.levels.empty() || tree.levels.front().empty() ? nullptr : tree.levels[0][0];
}

} // namespace

ModelPage ModelOf(const FilmTree& tree) {
    const FilmPage* top = root(tree);
    return top ? modelBelow(tree, *top) : ModelPage{};
}

std::optional<PagePath> PathOf(const FilmTree& tree, std::uintptr_t id) {
    const FilmPage* top = root(tree);
    PagePath path;
    if (!top || !find(tree, *top, id, path)) return std::nullopt;
    return path;
}

const FilmPage* FilmPageAt(const FilmTree& tree, const PagePath& path) {
    const FilmPage* page = root(tree);
    for (int i : path) {
        if (!page) return nullptr;
        const std::vector<const FilmPage*> children = tree.ChildrenOf(page->id);
        page = i >= 0 && std::size_t(i) < children.size() ? children[std::size_t(i)] : nullptr;
    }
    return page;
}

} // namespace exercise
