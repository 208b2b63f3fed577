#include "store/memory_registry.h"

#include <cstring>
#include <vector>

#include "base/text_case.h"

namespace lumivane {

struct MemoryRegistry::Node {
  std::map<std::string, RegValue, CaseInsensitiveLess> values;
  std::map<std::string, std::shared_ptr<Node>, CaseInsensitiveLess> children;
  bool deleted = false;
  bool readOnly = false;
  bool locked = false;
};

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

void MarkDeleted(MemoryRegistry::Node& node) {
  node.deleted = true;
  for (auto& [name, child] : node.children) MarkDeleted(*child);
}

class MemoryKey : public RegistryKey {
 public:
  explicit MemoryKey(std::shared_ptr<MemoryRegistry::Node> node) : node_(std::move(node)) {}

  std::optional<RegValue> Read(const std::string& name) override {
    if (node_->deleted) return std::nullopt;
    auto it = node_->values.find(name);
    if (it == node_->values.end()) return std::nullopt;
    return it->second;
  }

  bool WriteSz(const std::string& name, const std::string& text) override {
    if (node_->deleted || node_->readOnly) return false;
    std::string data = text;
    data.push_back('\0');
    node_->values[name] = RegValue{RegKind::Sz, data};
    return true;
  }

  bool WriteDWord(const std::string& name, std::uint32_t number) override {
    if (node_->deleted || node_->readOnly) return false;
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
    node_->values[name] = RegValue{RegKind::DWord, data};
    return true;
  }

  std::optional<std::uint32_t> ValueCount() override {
    if (node_->deleted) return std::nullopt;
    return static_cast<std::uint32_t>(node_->values.size());
  }

 private:
  std::shared_ptr<MemoryRegistry::Node> node_;
};

}  // namespace

MemoryRegistry::MemoryRegistry() : root_(std::make_shared<Node>()) {}
MemoryRegistry::~MemoryRegistry() = default;

std::unique_ptr<RegistryKey> MemoryRegistry::CreateKey(const std::string& path) {
  std::shared_ptr<Node> node = root_;
  for (const std::string& part : SplitPath(path)) {
    auto it = node->children.find(part);
    if (it == node->children.end()) {
      if (node->locked) return nullptr;
      it = node->children.emplace(part, std::make_shared<Node>()).first;
    }
    node = it->second;
  }
  if (node->locked) return nullptr;
  return std::make_unique<MemoryKey>(node);
}

std::optional<RegValue> MemoryRegistry::ReadValue(const std::string& path, const std::string& name) {
  // A locked key (or one below a locked key) cannot be opened, so nothing can be read from it.
  const Node* node = root_.get();
  for (const std::string& part : SplitPath(path)) {
    auto it = node->children.find(part);
    if (it == node->children.end()) return std::nullopt;
    node = it->second.get();
    if (node->locked) return std::nullopt;
  }
  auto it = node->values.find(name);
  if (it == node->values.end()) return std::nullopt;
  return it->second;
}

bool MemoryRegistry::DeleteKey(const std::string& path) {
  if (SplitPath(path).empty()) return false;
  // A locked key (or one below a locked key) cannot be deleted, as it cannot be opened.
  const Node* node = root_.get();
  for (const std::string& part : SplitPath(path)) {
    auto it = node->children.find(part);
    if (it == node->children.end()) return true;
    node = it->second.get();
    if (node->locked) return false;
  }
  DeleteTree(path);
  return true;
}

MemoryRegistry::Node* MemoryRegistry::Find(const std::string& path) const {
  Node* node = root_.get();
  for (const std::string& part : SplitPath(path)) {
    auto it = node->children.find(part);
    if (it == node->children.end()) return nullptr;
    node = it->second.get();
  }
  return node;
}

bool MemoryRegistry::KeyExists(const std::string& path) const { return Find(path) != nullptr; }

std::optional<RegValue> MemoryRegistry::Get(const std::string& path, const std::string& name) const {
  Node* node = Find(path);
  if (node == nullptr) return std::nullopt;
  auto it = node->values.find(name);
  if (it == node->values.end()) return std::nullopt;
  return it->second;
}

void MemoryRegistry::Set(const std::string& path, const std::string& name, RegValue value) {
  CreateKey(path);
  Find(path)->values[name] = std::move(value);
}

void MemoryRegistry::DeleteTree(const std::string& path) {
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return;
  std::string leaf = parts.back();
  parts.pop_back();
  Node* parent = root_.get();
  for (const std::string& part : parts) {
    auto it = parent->children.find(part);
    if (it == parent->children.end()) return;
    parent = it->second.get();
  }
  auto it = parent->children.find(leaf);
  if (it == parent->children.end()) return;
  MarkDeleted(*it->second);
  parent->children.erase(it);
}

void MemoryRegistry::SetReadOnly(const std::string& path, bool readOnly) {
  CreateKey(path);
  Find(path)->readOnly = readOnly;
}

void MemoryRegistry::SetLocked(const std::string& path, bool locked) {
  Node* node = Find(path);
  if (node == nullptr) {
    CreateKey(path);
    node = Find(path);
  }
  node->locked = locked;
}

}  // namespace lumivane
