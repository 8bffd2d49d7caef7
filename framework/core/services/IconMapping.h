#pragma once

#include <map>

namespace zelvan
{

// Ties state keys to the indices of an image list, both ways. Whatever is not in it maps to 0.
class CIconMapping
{
public:
    void Add(int key, int index)
    {
        m_indexOfKey[key] = index;
        m_keyOfIndex[index] = key;
    }

    int GetIndex(int key) const { return Find(m_indexOfKey, key); }
    int GetKey(int index) const { return Find(m_keyOfIndex, index); }

    void Clear()
    {
        m_indexOfKey.clear();
        m_keyOfIndex.clear();
    }

private:
    static int Find(const std::map<int, int>& map, int from)
    {
        const auto found = map.find(from);
        return found != map.end() ? found->second : 0;
    }

    std::map<int, int> m_indexOfKey;
    std::map<int, int> m_keyOfIndex;
};

} // namespace zelvan
