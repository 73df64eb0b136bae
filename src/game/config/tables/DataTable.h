/// The two shapes of table container: rows in file order (`ListTable`), and rows in file order that are also
/// found by a unique key (`KeyedTable`). Every row is one shared, read-only object, handed out to all.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Code.h"
#include "game/config/tables/ByteBuf.h"

namespace Code {

/// What `Get` throws for a key that the table does not have.
class KeyNotFoundException : public Engine::Error {
public:
    using Engine::Error::Error;
};

namespace Detail {

/// A row count, then that many rows. A failure is rethrown with the table's file name and the row at fault.
template <class Row>
std::vector<std::shared_ptr<const Row>> ReadRows(ByteBuf& buf, std::string_view fileName) {
    std::vector<std::shared_ptr<const Row>> rows;
    int count = 0;
    try {
        count = buf.ReadSize();
        // The count itself is not limited by the bytes left; only what is reserved for it is.
        rows.reserve(std::min(static_cast<std::size_t>(std::max(count, 0)), buf.Remaining()));
        for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<const Row>(Row::Deserialize(buf)));
    } catch (const SerializationException& failure) {
        if (count == 0) throw SerializationException("the table {}: {}", fileName, failure.what());
        throw SerializationException("the table {}, row {} of {}: {}", fileName, rows.size() + 1, count,
                                     failure.what());
    }
    return rows;
}

}  // namespace Detail

template <class Row>
class ListTable {
public:
    using RowPtr = std::shared_ptr<const Row>;

    /// No rows.
    ListTable() = default;
    /// Reads the table's bytes; `fileName` names it in errors.
    ListTable(ByteBuf& buf, std::string_view fileName) : _dataList(Detail::ReadRows<Row>(buf, fileName)) {}
    explicit ListTable(std::vector<RowPtr> rows) : _dataList(std::move(rows)) {}

    /// In file order.
    const std::vector<RowPtr>& DataList() const { return _dataList; }

private:
    std::vector<RowPtr> _dataList;
};

/// `Key` is the row's member that holds its key, such as `&GuestInfo::Id`.
template <class Row, auto Key>
class KeyedTable {
public:
    using RowPtr = std::shared_ptr<const Row>;

    /// No rows.
    KeyedTable() = default;
    /// Reads the table's bytes; `fileName` names it in errors. Throws a `SerializationException` for a key that
    /// two rows have.
    KeyedTable(ByteBuf& buf, std::string_view fileName) : KeyedTable(Detail::ReadRows<Row>(buf, fileName), fileName) {}
    /// The same from rows at hand.
    KeyedTable(std::vector<RowPtr> rows, std::string_view fileName) : _dataList(std::move(rows)), _name(fileName) {
        for (std::size_t i = 0; i < _dataList.size(); ++i) {
            const int key = (*_dataList[i]).*Key;
            if (!_dataMap.try_emplace(key, _dataList[i]).second) {
                throw SerializationException("the table {}: the key {} occurs twice (row {})", fileName, key, i + 1);
            }
        }
    }

    /// Key → row, in ascending key order.
    const std::map<int, RowPtr>& DataMap() const { return _dataMap; }
    /// In file order.
    const std::vector<RowPtr>& DataList() const { return _dataList; }

    /// Throws a `KeyNotFoundException` when no row has the key.
    const RowPtr& Get(int key) const {
        const auto found = _dataMap.find(key);
        if (found == _dataMap.end()) throw KeyNotFoundException("the table {} has no row with the key {}", _name, key);
        return found->second;
    }
    const RowPtr& operator[](int key) const { return Get(key); }
    /// Null when no row has the key.
    RowPtr GetOrDefault(int key) const {
        const auto found = _dataMap.find(key);
        return found == _dataMap.end() ? nullptr : found->second;
    }

private:
    std::vector<RowPtr> _dataList;
    std::map<int, RowPtr> _dataMap;
    std::string _name;
};

}  // namespace Code
