// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

/// An ERC-20 that burns a fixed share of every transfer, so the recipient
/// gets less than the sender gives: the kind of token that needs the routers'
/// fee-supporting removal. Transfers from or to the owner (the deployer, who
/// seeds its pair) are charged nothing. Like the other test tokens, the
/// owner may mint.
contract FeeOnTransferToken {
    string public name;
    string public symbol;
    uint8 public constant decimals = 18;
    /// Share of each charged transfer that is burned, in basis points.
    uint256 public immutable feeBps;
    address public immutable owner;
    uint256 public totalSupply;

    mapping(address => uint256) public balanceOf;
    mapping(address => mapping(address => uint256)) public allowance;

    event Transfer(address indexed from, address indexed to, uint256 value);
    event Approval(address indexed owner, address indexed spender, uint256 value);

    error InsufficientBalance();
    error InsufficientAllowance();
    error ZeroAddress();
    error FeeTooHigh();
    error NotAllowed();

    constructor(string memory name_, string memory symbol_, uint256 feeBps_, uint256 supply) {
        if (feeBps_ > 10_000) revert FeeTooHigh();
        name = name_;
        symbol = symbol_;
        feeBps = feeBps_;
        owner = msg.sender;
        totalSupply = supply;
        balanceOf[msg.sender] = supply;
        emit Transfer(address(0), msg.sender, supply);
    }

    /// What a transfer of `amount` between `from` and `to` burns.
    function feeOn(address from, address to, uint256 amount) public view returns (uint256) {
        if (from == owner || to == owner) return 0;
        return (amount * feeBps) / 10_000;
    }

    function mint(address to, uint256 amount) external {
        if (msg.sender != owner) revert NotAllowed();
        if (to == address(0)) revert ZeroAddress();
        totalSupply += amount;
        balanceOf[to] += amount;
        emit Transfer(address(0), to, amount);
    }

    function approve(address spender, uint256 amount) external returns (bool) {
        allowance[msg.sender][spender] = amount;
        emit Approval(msg.sender, spender, amount);
        return true;
    }

    function transfer(address to, uint256 amount) external returns (bool) {
        _transfer(msg.sender, to, amount);
        return true;
    }

    function transferFrom(address from, address to, uint256 amount) external returns (bool) {
        uint256 allowed = allowance[from][msg.sender];
        if (allowed != type(uint256).max) {
            if (allowed < amount) revert InsufficientAllowance();
            allowance[from][msg.sender] = allowed - amount;
        }
        _transfer(from, to, amount);
        return true;
    }

    function _transfer(address from, address to, uint256 amount) private {
        if (to == address(0)) revert ZeroAddress();
        uint256 balance = balanceOf[from];
        if (balance < amount) revert InsufficientBalance();
        uint256 fee = feeOn(from, to, amount);
        unchecked {
            balanceOf[from] = balance - amount;
            totalSupply -= fee;
        }
        balanceOf[to] += amount - fee;
        emit Transfer(from, to, amount - fee);
        if (fee > 0) emit Transfer(from, address(0), fee);
    }
}
