#pragma once

#include <memory>
#include <vector>

// Taking an item from an empty list throws.
namespace ListHelper {

template <class T>
T& Front(std::vector<T>& list) {
    return list.at(0);
}

template <class T>
T& Back(std::vector<T>& list) {
    return list.at(list.size() - 1);
}

template <class T>
T PopFront(std::vector<T>& list) {
    T item = std::move(Front(list));
    list.erase(list.begin());
    return item;
}

template <class T>
T PopBack(std::vector<T>& list) {
    T item = std::move(Back(list));
    list.pop_back();
    return item;
}

template <class T>
bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
}

}  // namespace ListHelper

namespace ListExtras {

// When the list grows, every empty entry of it gets a new item, the old ones too.
template <class T>
void Resize(std::vector<std::shared_ptr<T>>& list, size_t size) {
    const bool grows = size > list.size();
    list.resize(size);
    for (std::shared_ptr<T>& item : list) {
        if (grows && !item) item = std::make_shared<T>();
    }
}

}  // namespace ListExtras
