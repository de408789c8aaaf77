#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace core {

enum class BehaviourTreeNodeState { RUNNING, SUCCESS, FAILURE };

class BehaviourTreeNode {
 public:
  using Nodes = std::vector<std::unique_ptr<BehaviourTreeNode>>;

  BehaviourTreeNode() = default;
  explicit BehaviourTreeNode(Nodes nodes);
  BehaviourTreeNode(const BehaviourTreeNode&) = delete;
  BehaviourTreeNode& operator=(const BehaviourTreeNode&) = delete;
  virtual ~BehaviourTreeNode() = default;

  virtual BehaviourTreeNodeState Evaluate() { return BehaviourTreeNodeState::FAILURE; }

  void SetData(const std::string& key, std::any value) { _data[key] = std::move(value); }

  // This node's value, even an empty one; failing that, the nearest ancestor's that is not empty.
  std::any GetData(const std::string& key) const;

  // Removes the key from the nearest node on the way up that holds it.
  bool ClearData(const std::string& key);

 protected:
  BehaviourTreeNodeState state = BehaviourTreeNodeState::RUNNING;
  BehaviourTreeNode* parent = nullptr;
  Nodes children;

 private:
  void Attach(std::unique_ptr<BehaviourTreeNode> node);

  std::map<std::string, std::any> _data;
};

// Takes the result of the first child that does not fail.
class Selector : public BehaviourTreeNode {
 public:
  using BehaviourTreeNode::BehaviourTreeNode;
  BehaviourTreeNodeState Evaluate() override;
};

// Fails with the first child that fails; otherwise runs while any child does.
class Sequence : public BehaviourTreeNode {
 public:
  using BehaviourTreeNode::BehaviourTreeNode;
  BehaviourTreeNodeState Evaluate() override;
};

}  // namespace core
