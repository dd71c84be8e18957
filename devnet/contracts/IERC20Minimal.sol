// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

interface IERC20Minimal {
    function balanceOf(address owner) external view returns (uint256);
    function transfer(address to, uint256 amount) external returns (bool);
    function transferFrom(address from, address to, uint256 amount) external returns (bool);
    function approve(address spender, uint256 amount) external returns (bool);
}

/// Transfers that also accept tokens returning nothing, and fail loudly on
/// tokens that return false.
library SafeTransfer {
    error TransferFailed(address token);

    function safeTransfer(IERC20Minimal token, address to, uint256 amount) internal {
        (bool ok, bytes memory ret) = address(token).call(abi.encodeCall(IERC20Minimal.transfer, (to, amount)));
        _check(token, ok, ret);
    }

    function safeTransferFrom(IERC20Minimal token, address from, address to, uint256 amount) internal {
        (bool ok, bytes memory ret) = address(token).call(abi.encodeCall(IERC20Minimal.transferFrom, (from, to, amount)));
        _check(token, ok, ret);
    }

    function safeApprove(IERC20Minimal token, address spender, uint256 amount) internal {
        (bool ok, bytes memory ret) = address(token).call(abi.encodeCall(IERC20Minimal.approve, (spender, amount)));
        _check(token, ok, ret);
    }

    function _check(IERC20Minimal token, bool ok, bytes memory ret) private view {
        if (!ok || (ret.length != 0 && !abi.decode(ret, (bool))) || address(token).code.length == 0) {
            revert TransferFailed(address(token));
        }
    }
}
