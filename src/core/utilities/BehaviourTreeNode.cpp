/*
 * Runs a tree of behaviours in which each parent owns its children and each child points back at
 * its parent. Evaluate goes down from the root, while GetData and ClearData climb the parent
 * pointers, so nodes share values through a common ancestor.
 */
#include "core/utilities/BehaviourTreeNode.h"

#include "core/Prelude.h"

namespace core {

using enum BehaviourTreeNodeState;

BehaviourTreeNode::BehaviourTreeNode(Nodes nodes) {
  for (auto& node : nodes) Attach(std::move(node));
}

void BehaviourTreeNode::Attach(std::unique_ptr<BehaviourTreeNode> node) {
  node->parent = this;
  children.push_back(std::move(node));
}

std::any BehaviourTreeNode::GetData(const std::string& key) const {
  for (const BehaviourTreeNode* node = this; node; node = node->parent) {
    const auto found = node->_data.find(key);
    if (found != node->_data.end() && (node == this || found->second.has_value())) return found->second;
  }
  return {};
}

bool BehaviourTreeNode::ClearData(const std::string& key) {
  // Stops at the first node that held the key, so a value further up then shows through GetData.
  return _data.erase(key) > 0 || (parent && parent->ClearData(key));
}

BehaviourTreeNodeState Selector::Evaluate() {
  for (const auto& child : children) {
    // Leaves the later children unevaluated, even when this one is only RUNNING.
    if (const BehaviourTreeNodeState result = child->Evaluate(); result != FAILURE) return state = result;
  }
  return state = FAILURE;
}

BehaviourTreeNodeState Sequence::Evaluate() {
  bool anyRunning = false;
  for (const auto& child : children) {
    const BehaviourTreeNodeState result = child->Evaluate();
    if (result == FAILURE) return state = FAILURE;
    // A running child does not stop the loop: RUNNING, SUCCESS, FAILURE still ends as FAILURE.
    anyRunning |= result == RUNNING;
  }
  return state = anyRunning ? RUNNING : SUCCESS;
}

}  // namespace core
